// KvMergerButtonsHandlerEvent: asks the buttons handler to check the spawn button, the fight button or
// both against the player's base.
#pragma once

#include "toolkit/systems/merger_api/MergerButtonsHandlerActionType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

struct KvMergerButtonsHandlerEvent {
    MergerButtonsHandlerActionType ActionType = MergerButtonsHandlerActionType::CheckAllButtons;

    static KvMergerButtonsHandlerEvent _e;

    static void CheckAllButtons() { Raise(MergerButtonsHandlerActionType::CheckAllButtons); }
    static void CheckFightButton() { Raise(MergerButtonsHandlerActionType::CheckFightButton); }
    static void CheckSpawnButton() { Raise(MergerButtonsHandlerActionType::CheckSpawnButton); }

private:
    static void Raise(MergerButtonsHandlerActionType kind) {
        _e.ActionType = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvMergerButtonsHandlerEvent KvMergerButtonsHandlerEvent::_e{};
