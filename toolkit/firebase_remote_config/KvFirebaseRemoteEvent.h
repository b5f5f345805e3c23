// KvFirebaseRemoteEvent<TGameData>: the remote-configuration record, one shared instance and one
// listener list per record type. The request (FetchData) and the result (SetData) travel on the same
// type, so every listener hears both kinds and acts on its own.
#pragma once

#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

template <class TGameData> struct KvFirebaseRemoteEvent {
    KvFirebaseRemoteEvents Event = KvFirebaseRemoteEvents::FetchData;
    TGameData GameData{};

    static KvFirebaseRemoteEvent _e;

    // GameData keeps the previous raise's record.
    static void FetchData() {
        _e.Event = KvFirebaseRemoteEvents::FetchData;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }

    static void SetGameData(const TGameData& data) {
        _e.Event = KvFirebaseRemoteEvents::SetData;
        _e.GameData = data;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

template <class TGameData> inline KvFirebaseRemoteEvent<TGameData> KvFirebaseRemoteEvent<TGameData>::_e{};
