// GameplayControllerEvent: requests to the level clock and results: set, start and stop the clock, and
// announce a won or lost level. Each raiser writes its kind and its own payload only.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Carries requests to the level clock as one small event: each static call fills the shared
// instance _e and hands it to KvEventManager for its listeners.
enum class GameplayControllerEvents {
    SetTime = 0,
    StartTime = 1,
    StopGameTime = 2,
    LevelComplete = 3,
    LevelFailed = 4
};

// Pairs each value with its name by hand, so a new enumerator needs its own entry here; the array
// size follows from the list.
constexpr auto EnumEntries(GameplayControllerEvents) {
    using P = std::pair<GameplayControllerEvents, std::string_view>;
    return std::array{P{GameplayControllerEvents::SetTime, "SetTime"},
                      P{GameplayControllerEvents::StartTime, "StartTime"},
                      P{GameplayControllerEvents::StopGameTime, "StopGameTime"},
                      P{GameplayControllerEvents::LevelComplete, "LevelComplete"},
                      P{GameplayControllerEvents::LevelFailed, "LevelFailed"}};
}

struct GameplayControllerEvent {
    GameplayControllerEvents Event = GameplayControllerEvents::SetTime;
    int TimeInSeconds = 0;
    bool ShowPanel = false;

    // One instance serves every raise, and its fields keep their values: StartTime after
    // SetTime(90) still carries 90 in TimeInSeconds. Listeners should read a payload only for its
    // matching kind.
    static GameplayControllerEvent _e;

    static void SetTime(int timeInSeconds) {
        _e.Event = GameplayControllerEvents::SetTime;
        _e.TimeInSeconds = timeInSeconds;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void StartTime() { Raise(GameplayControllerEvents::StartTime); }
    static void StopGameTime() { Raise(GameplayControllerEvents::StopGameTime); }
    static void LevelComplete() { Raise(GameplayControllerEvents::LevelComplete); }
    static void LevelFailed(bool showPanel) {
        _e.Event = GameplayControllerEvents::LevelFailed;
        _e.ShowPanel = showPanel;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }

private:
    // For kinds without a payload; it changes the kind alone.
    static void Raise(GameplayControllerEvents kind) {
        _e.Event = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined outside the struct because the type is incomplete within its own body; inline lets
// several source files include the header and share one instance.
inline GameplayControllerEvent GameplayControllerEvent::_e{};
