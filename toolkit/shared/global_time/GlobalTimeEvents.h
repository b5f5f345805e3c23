// GlobalTimeEvents: the requests the global time manager answers.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Values run from 0 without gaps, and DoRealTime is a request of its own, separate from the two
// speed changes and the stop.
enum class GlobalTimeEvents { DoSlowMotion = 0, DoFastMotion = 1, DoRealTime = 2, StopTime = 3 };

// Only the argument's type matters. A new request needs its pair here too, or it is absent from
// the list.
constexpr auto EnumEntries(GlobalTimeEvents) {
    using P = std::pair<GlobalTimeEvents, std::string_view>;
    return std::array{
        P{GlobalTimeEvents::DoSlowMotion, "DoSlowMotion"}, P{GlobalTimeEvents::DoFastMotion, "DoFastMotion"},
        P{GlobalTimeEvents::DoRealTime, "DoRealTime"}, P{GlobalTimeEvents::StopTime, "StopTime"}};
}
