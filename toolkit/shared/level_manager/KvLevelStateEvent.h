// KvLevelStateEvent: the toolkit level manager announces each new level state.
#pragma once

#include "toolkit/shared/level_manager/KvLevelState.h"
#include "toolkit/tools/event_system/KvEventManager.h"

struct KvLevelStateEvent {
    KvLevelState State = KvLevelState::Start;

    static KvLevelStateEvent _e;

    static void Trigger(KvLevelState state) {
        _e.State = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvLevelStateEvent KvLevelStateEvent::_e{};
