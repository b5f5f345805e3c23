// Gender: the profile's gender choice; None until the player picks one.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class Gender { None = 0, Male = 1, Female = 2 };

constexpr auto EnumEntries(Gender) {
    return std::array{std::pair{Gender::None, std::string_view{"None"}},
                      std::pair{Gender::Male, std::string_view{"Male"}},
                      std::pair{Gender::Female, std::string_view{"Female"}}};
}
