// The analytics stand-in's standard event and parameter names: the one place the game takes them from,
// so a switch to another back end changes them here only.
#pragma once

#include <string_view>

namespace Services::Analytics {

struct StandardNames {
    static constexpr std::string_view EventLevelStart = "level_start";
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view EventLevelEnd = "level_end";
    static constexpr std::string_view ParameterLevel = "level";
};

} // namespace Services::Analytics
