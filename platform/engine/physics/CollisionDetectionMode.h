// How a rigid body is checked against fast motion. Stored for scene code that sets it; the engine's
// minimal contact treats every mode alike.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1 };

constexpr auto EnumEntries(CollisionDetectionMode) {
    using C = CollisionDetectionMode;
    return std::array{std::pair{C::Discrete, std::string_view{"Discrete"}},
                      std::pair{C::Continuous, std::string_view{"Continuous"}}};
}

} // namespace Engine
