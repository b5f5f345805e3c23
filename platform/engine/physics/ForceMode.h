// How Rigidbody::AddForce and AddTorque read their vector: Force and Acceleration act over the fixed
// step (Force divided by mass), Impulse and VelocityChange change the velocity at once (Impulse divided
// by mass).
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

constexpr auto EnumEntries(ForceMode) {
    return std::array{std::pair{ForceMode::Force, std::string_view{"Force"}},
                      std::pair{ForceMode::Acceleration, std::string_view{"Acceleration"}},
                      std::pair{ForceMode::Impulse, std::string_view{"Impulse"}},
                      std::pair{ForceMode::VelocityChange, std::string_view{"VelocityChange"}}};
}

} // namespace Engine
