// LevelCompleteConfettiEvent: asks the cabin's confetti and win sounds to play for a won level.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Announces a won level to the confetti's listeners through a shared static record that holds
// nothing but the event kind.
enum class LevelCompleteConfettiEvents { PlayConfetti = 0 };

// Works on the enum's type alone, pairing the single kind with its name.
constexpr auto EnumEntries(LevelCompleteConfettiEvents) {
    return std::array{std::pair{LevelCompleteConfettiEvents::PlayConfetti, std::string_view{"PlayConfetti"}}};
}

struct LevelCompleteConfettiEvent {
    LevelCompleteConfettiEvents Event = LevelCompleteConfettiEvents::PlayConfetti;

    static LevelCompleteConfettiEvent _e;

    static void PlayConfetti() {
        // Written on each call, although there is one kind, so the record never depends on what it
        // held before.
        _e.Event = LevelCompleteConfettiEvents::PlayConfetti;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline LevelCompleteConfettiEvent LevelCompleteConfettiEvent::_e{};
