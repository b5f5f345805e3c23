// UiControllerEvent: asks the interface controller to bring the gameplay interface to the front (the
// Play button's path, through the hearts gate).
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class UiControllerEvents { ShowGameplay = 0 };

constexpr auto EnumEntries(UiControllerEvents) {
    return std::array{std::pair{UiControllerEvents::ShowGameplay, std::string_view{"ShowGameplay"}}};
}

struct UiControllerEvent {
    UiControllerEvents Event = UiControllerEvents::ShowGameplay;

    static UiControllerEvent _e;

    static void ShowGameplay() {
        _e.Event = UiControllerEvents::ShowGameplay;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline UiControllerEvent UiControllerEvent::_e{};
