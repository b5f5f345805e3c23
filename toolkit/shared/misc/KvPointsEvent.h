// KvPointsEvent: the toolkit's new points balance, raised after every change of the stored points.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

struct KvPointsEvent {
    int Points = 0;

    static KvPointsEvent _e;
    static void UpdatePoints(int pointsToUpdate) {
        _e.Points = pointsToUpdate;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvPointsEvent KvPointsEvent::_e{};
