// PassengerQueueManagerEvent: requests to the passenger queue: set it up, hand out the front passenger,
// let the front passenger act, or pick a waiting passenger for an emote.
#pragma once

#include "game/scripts/level_data/GridPassengerDataSo.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/data/AssetRef.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Carries requests to the passenger queue through one shared event object. Each static function
// writes its request and, where it has one, its payload into _e and then triggers it. Payloads of
// other requests keep their last values, so a listener must read only the field that belongs to
// Event.
class GridPassenger;

enum class PassengerQueueManagerEvents {
    SetupQueue = 0,
    GetFirstPassenger = 1,
    PerformFirstPersonAction = 2,
    ShowEmojiOnRandomPassenger = 3
};

constexpr auto EnumEntries(PassengerQueueManagerEvents) {
    using P = std::pair<PassengerQueueManagerEvents, std::string_view>;
    return std::array{
        P{PassengerQueueManagerEvents::SetupQueue, "SetupQueue"},
        P{PassengerQueueManagerEvents::GetFirstPassenger, "GetFirstPassenger"},
        P{PassengerQueueManagerEvents::PerformFirstPersonAction, "PerformFirstPersonAction"},
        P{PassengerQueueManagerEvents::ShowEmojiOnRandomPassenger, "ShowEmojiOnRandomPassenger"}};
}

struct PassengerQueueManagerEvent {
    PassengerQueueManagerEvents Event = PassengerQueueManagerEvents::SetupQueue;
    // Front passenger first.
    std::vector<Engine::AssetRef<GridPassengerDataSo>> PassengersData;
    // Receives the front passenger, or null, within the raise.
    std::function<void(GridPassenger*)> GridPassengerAction;

    // Only declared here, because the struct is still incomplete inside its own body; the
    // definition follows the struct.
    static PassengerQueueManagerEvent _e;

    static void SetupQueue(std::vector<Engine::AssetRef<GridPassengerDataSo>> passengersData) {
        _e.Event = PassengerQueueManagerEvents::SetupQueue;
        _e.PassengersData = std::move(passengersData);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    // The answer comes back through the callback, not a return value. The callback stays in _e
    // until the next call replaces it, so whatever it captures lives that long too.
    static void GetFirstPassenger(std::function<void(GridPassenger*)> gridPassenger) {
        _e.Event = PassengerQueueManagerEvents::GetFirstPassenger;
        _e.GridPassengerAction = std::move(gridPassenger);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void PerformFirstPersonAction() {
        _e.Event = PassengerQueueManagerEvents::PerformFirstPersonAction;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void ShowEmojiOnRandomPassenger() {
        _e.Event = PassengerQueueManagerEvents::ShowEmojiOnRandomPassenger;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Being inline lets every source file include this header and still share one object.
inline PassengerQueueManagerEvent PassengerQueueManagerEvent::_e{};
