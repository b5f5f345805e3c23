// KvLoadingEvent: the smoothed progress (0 to 1) of a level load through the toolkit's loading scene.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

struct KvLoadingEvent {
    float Progress = 0.0f;

    static KvLoadingEvent _e;
    static void UpdateProgress(float progress) {
        _e.Progress = progress;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvLoadingEvent KvLoadingEvent::_e{};
