// LevelHandlerEvent: tells the level flow that a passenger has sat down.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Announces a seated passenger by triggering one shared static record through the event manager.
// The record carries only its kind, so a listener learns that someone sat down but not who or
// where.
enum class LevelHandlerEvents { AddPassengerOnSeat = 0 };

constexpr auto EnumEntries(LevelHandlerEvents) {
    return std::array{
        std::pair{LevelHandlerEvents::AddPassengerOnSeat, std::string_view{"AddPassengerOnSeat"}}};
}

struct LevelHandlerEvent {
    LevelHandlerEvents Event = LevelHandlerEvents::AddPassengerOnSeat;

    static LevelHandlerEvent _e;

    static void AddPassengerOnSeat() {
        _e.Event = LevelHandlerEvents::AddPassengerOnSeat;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined after the struct because its type is incomplete inside it; inline gives every including
// source file the same record.
inline LevelHandlerEvent LevelHandlerEvent::_e{};
