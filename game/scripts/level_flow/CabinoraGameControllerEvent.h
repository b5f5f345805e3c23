// CabinoraGameControllerEvent: requests to the game controller. The party-plane question is answered
// through BoolCallback within the raise; with no controller listening nobody answers.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>

// A new kind needs a row in EnumEntries and a case in the controller's OnKvEvent as well.
enum class CabinoraGameControllerEvents {
    IsPartyPlaneLevel = 0,
    GamePause = 1,
    EnableClickToHoldControls = 2,
    EnableClickToSelectControls = 3,
    DisableControls = 4,
    RestoreControls = 5,
    OpenPrivacyPolicy = 6
};

// Only the argument's type matters: it selects this overload, and the value is ignored. The array
// size is deduced from the rows, so adding one needs no count to be updated.
constexpr auto EnumEntries(CabinoraGameControllerEvents) {
    using E = CabinoraGameControllerEvents;
    using P = std::pair<E, std::string_view>;
    return std::array{P{E::IsPartyPlaneLevel, "IsPartyPlaneLevel"},
                      P{E::GamePause, "GamePause"},
                      P{E::EnableClickToHoldControls, "EnableClickToHoldControls"},
                      P{E::EnableClickToSelectControls, "EnableClickToSelectControls"},
                      P{E::DisableControls, "DisableControls"},
                      P{E::RestoreControls, "RestoreControls"},
                      P{E::OpenPrivacyPolicy, "OpenPrivacyPolicy"}};
}

struct CabinoraGameControllerEvent {
    CabinoraGameControllerEvents Event = CabinoraGameControllerEvents::IsPartyPlaneLevel;
    int LevelNumber = 0;
    std::function<void(bool)> BoolCallback;
    bool PauseState = false;

    // One shared instance carries all raises, and each raiser sets only the fields its kind uses.
    // After a question about level 12, a pause raise still holds LevelNumber 12 and the old
    // callback, so a listener must read only the fields that belong to Event.
    static CabinoraGameControllerEvent _e;

    static void IsPartyPlaneLevel(int levelNumber, std::function<void(bool)> callback) {
        _e.Event = CabinoraGameControllerEvents::IsPartyPlaneLevel;
        _e.LevelNumber = levelNumber;
        _e.BoolCallback = std::move(callback);
        Trigger();
    }
    static void LevelPause(bool state) {
        _e.Event = CabinoraGameControllerEvents::GamePause;
        _e.PauseState = state;
        Trigger();
    }
    static void EnableClickToHoldControls() {
        Raise(CabinoraGameControllerEvents::EnableClickToHoldControls);
    }
    static void EnableClickToSelectControls() {
        Raise(CabinoraGameControllerEvents::EnableClickToSelectControls);
    }
    static void DisableControls() { Raise(CabinoraGameControllerEvents::DisableControls); }
    static void RestoreControls() { Raise(CabinoraGameControllerEvents::RestoreControls); }
    static void OpenPrivacyPolicy() { Raise(CabinoraGameControllerEvents::OpenPrivacyPolicy); }

private:
    // For kinds without a payload; the other fields keep what earlier raises left in them.
    static void Raise(CabinoraGameControllerEvents kind) {
        _e.Event = kind;
        Trigger();
    }
    static void Trigger() { Korvane::Tools::Events::KvEventManager::TriggerEvent(_e); }
};

// Defined outside the struct because the type is incomplete inside its own body; inline lets
// several source files include this header and share one object.
inline CabinoraGameControllerEvent CabinoraGameControllerEvent::_e{};
