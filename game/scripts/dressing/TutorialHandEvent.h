// TutorialHandEvent: shows or hides the first level's hint hand.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Carries a single on/off flag to the hint hand through a shared static record, which is filled in
// and triggered in one call.
enum class TutorialHandEvents { Enable = 0 };

constexpr auto EnumEntries(TutorialHandEvents) {
    return std::array{std::pair{TutorialHandEvents::Enable, std::string_view{"Enable"}}};
}

struct TutorialHandEvent {
    TutorialHandEvents Event = TutorialHandEvents::Enable;
    bool Enable = false;

    static TutorialHandEvent _e;

    static void EnableHand(bool state) {
        _e.Event = TutorialHandEvents::Enable;
        // Set on every call, since the record would otherwise repeat the flag of the previous
        // event.
        _e.Enable = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline TutorialHandEvent TutorialHandEvent::_e{};
