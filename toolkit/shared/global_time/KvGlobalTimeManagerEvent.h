// KvGlobalTimeManagerEvent: a request to the global time manager. NormalizeTime above 0 asks for a
// return to normal time after that many seconds of scaled time; StopTimeAfter is read by slow motion
// only. Each raiser writes only its own fields, so the others keep the previous raise's values.
#pragma once

#include "toolkit/shared/global_time/GlobalTimeEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

struct KvGlobalTimeManagerEvent {
    GlobalTimeEvents Event = GlobalTimeEvents::DoSlowMotion;
    float NormalizeTime = 0.0f;
    float StopTimeAfter = 0.0f;

    static KvGlobalTimeManagerEvent _e;

    static void DoSlowMotion(float stopTimeAfter, float normalizeTime) {
        _e.Event = GlobalTimeEvents::DoSlowMotion;
        _e.StopTimeAfter = stopTimeAfter;
        _e.NormalizeTime = normalizeTime;
        Raise();
    }
    static void DoFastMotion(float normalizeTime) {
        _e.Event = GlobalTimeEvents::DoFastMotion;
        _e.NormalizeTime = normalizeTime;
        Raise();
    }
    static void DoRealTime() {
        _e.Event = GlobalTimeEvents::DoRealTime;
        _e.NormalizeTime = 0.0f;
        Raise();
    }
    static void StopTime() {
        _e.Event = GlobalTimeEvents::StopTime;
        _e.NormalizeTime = 0.0f;
        Raise();
    }

private:
    static void Raise() { Korvane::Tools::Events::KvEventManager::TriggerEvent(_e); }
};

inline KvGlobalTimeManagerEvent KvGlobalTimeManagerEvent::_e{};
