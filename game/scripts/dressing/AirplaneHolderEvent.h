// AirplaneHolderEvent: which cabin model the level shows, raised at level set-up from its record.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Carries the choice of plane to its listeners through one shared static record. Each raiser
// writes the kind into that record and triggers it at once, so callers never build a record
// themselves.
enum class AirplaneHolderEvents { EnableNormalPlane = 0, EnablePartyPlane = 1 };

// The unnamed argument serves to pick this overload by enum type; its value is not read.
constexpr auto EnumEntries(AirplaneHolderEvents) {
    using P = std::pair<AirplaneHolderEvents, std::string_view>;
    return std::array{P{AirplaneHolderEvents::EnableNormalPlane, "EnableNormalPlane"},
                      P{AirplaneHolderEvents::EnablePartyPlane, "EnablePartyPlane"}};
}

struct AirplaneHolderEvent {
    AirplaneHolderEvents Event = AirplaneHolderEvents::EnableNormalPlane;

    static AirplaneHolderEvent _e;

    static void EnableNormalPlane() {
        _e.Event = AirplaneHolderEvents::EnableNormalPlane;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void EnablePartyPlane() {
        _e.Event = AirplaneHolderEvents::EnablePartyPlane;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined outside the struct because the type is still incomplete within its own body; inline lets
// several sources include this header.
inline AirplaneHolderEvent AirplaneHolderEvent::_e{};
