// Whether a physics query reports trigger colliders. UseGlobal follows Physics::QueriesHitTriggers(),
// which is on unless changed, so queries hit triggers by default.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

constexpr auto EnumEntries(QueryTriggerInteraction) {
    using Q = QueryTriggerInteraction;
    return std::array{std::pair{Q::UseGlobal, std::string_view{"UseGlobal"}},
                      std::pair{Q::Ignore, std::string_view{"Ignore"}},
                      std::pair{Q::Collide, std::string_view{"Collide"}}};
}

} // namespace Engine
