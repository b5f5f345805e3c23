// PassengerQueueEvent: the record of the early passenger-queue prototype: move its line up one place,
// or hand the front passenger's object to a callback within the raise.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>

enum class PassengerQueueEvents { MoveQueue = 0, GetFirstPassenger = 1 };

constexpr auto EnumEntries(PassengerQueueEvents) {
    using P = std::pair<PassengerQueueEvents, std::string_view>;
    return std::array{P{PassengerQueueEvents::MoveQueue, "MoveQueue"},
                      P{PassengerQueueEvents::GetFirstPassenger, "GetFirstPassenger"}};
}

struct PassengerQueueEvent {
    PassengerQueueEvents Event = PassengerQueueEvents::MoveQueue;
    std::function<void(Engine::GameObject*)> passenger;

    static PassengerQueueEvent _e;

    static void MoveQueue() {
        _e.Event = PassengerQueueEvents::MoveQueue;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void GetFirstPassenger(std::function<void(Engine::GameObject*)> callback) {
        _e.Event = PassengerQueueEvents::GetFirstPassenger;
        _e.passenger = std::move(callback);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline PassengerQueueEvent PassengerQueueEvent::_e{};
