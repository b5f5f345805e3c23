// KvMergerSpawnPointsEvent: the price of a purchase changed, or should be shown again.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

struct KvMergerSpawnPointsEvent {
    static KvMergerSpawnPointsEvent _e;

    static void UpdatePoints() { Korvane::Tools::Events::KvEventManager::TriggerEvent(_e); }
};

inline KvMergerSpawnPointsEvent KvMergerSpawnPointsEvent::_e{};
