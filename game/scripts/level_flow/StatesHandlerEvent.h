// StatesHandlerEvent: the only way the three game states change. Each raiser writes its own kind and
// state; the other state fields keep whatever the previous raise left in the shared record.
#pragma once

#include "game/scripts/level_flow/LevelStates.h"
#include "game/scripts/level_flow/SceneStates.h"
#include "game/scripts/level_flow/UIStates.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Carries state changes through a single shared record: a raiser sets the kind, fills the one
// field that belongs to it and triggers the record. The handler switches on the kind to know which
// field to read, so a listener must not treat the other two as news.
enum class StatesHandlerEvents { SetUIState = 0, SetSceneState = 1, SetLevelState = 2 };

constexpr auto EnumEntries(StatesHandlerEvents) {
    using P = std::pair<StatesHandlerEvents, std::string_view>;
    return std::array{P{StatesHandlerEvents::SetUIState, "SetUIState"},
                      P{StatesHandlerEvents::SetSceneState, "SetSceneState"},
                      P{StatesHandlerEvents::SetLevelState, "SetLevelState"}};
}

struct StatesHandlerEvent {
    StatesHandlerEvents Event = StatesHandlerEvents::SetUIState;
    UIStates UIState = UIStates::MainMenu;
    LevelStates LevelState = LevelStates::Load;
    SceneStates SceneState = SceneStates::UI;

    static StatesHandlerEvent _e;

    static void SetUIState(UIStates stateToSet) {
        _e.Event = StatesHandlerEvents::SetUIState;
        _e.UIState = stateToSet;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void SetSceneState(SceneStates stateToSet) {
        // After SetUIState(Settings), a SetSceneState(Gameplay) record still holds UIState
        // Settings; only the kind set here tells the handler to leave the interface state alone.
        _e.Event = StatesHandlerEvents::SetSceneState;
        _e.SceneState = stateToSet;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void SetLevelState(LevelStates stateToSet) {
        _e.Event = StatesHandlerEvents::SetLevelState;
        _e.LevelState = stateToSet;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// The struct is incomplete within its own body, so the record is defined here, and inline keeps it
// a single object across source files.
inline StatesHandlerEvent StatesHandlerEvent::_e{};
