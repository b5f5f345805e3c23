// EmojiHandlerEvent: asks the emote bubble of one waiting passenger to show a random emote. Every
// bubble hears it and only the passenger's own acts.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Ref.h"

#include <array>
#include <string_view>
#include <utility>

class GridPassenger;

enum class EmojiHandlerEvents { ShowEmoji = 0 };

constexpr auto EnumEntries(EmojiHandlerEvents) {
    return std::array{std::pair{EmojiHandlerEvents::ShowEmoji, std::string_view{"ShowEmoji"}}};
}

struct EmojiHandlerEvent {
    EmojiHandlerEvents Event = EmojiHandlerEvents::ShowEmoji;
    Engine::Ref<GridPassenger> Passenger;

    static EmojiHandlerEvent _e;

    static void ShowEmoji(Engine::Ref<GridPassenger> passenger) {
        _e.Event = EmojiHandlerEvents::ShowEmoji;
        _e.Passenger = passenger;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline EmojiHandlerEvent EmojiHandlerEvent::_e{};
