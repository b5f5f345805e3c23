// ClickToHoldEvents: the kinds of request the press-hold input hears.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Numbers the kinds of press-hold record and pairs each with its name in a constexpr array picked
// by overload, so a new kind needs adding in both.
enum class ClickToHoldEvents { EnableDisable = 0, ChangeTag = 1, ReplaceObject = 2 };

constexpr auto EnumEntries(ClickToHoldEvents) {
    using P = std::pair<ClickToHoldEvents, std::string_view>;
    return std::array{P{ClickToHoldEvents::EnableDisable, "EnableDisable"},
                      P{ClickToHoldEvents::ChangeTag, "ChangeTag"},
                      P{ClickToHoldEvents::ReplaceObject, "ReplaceObject"}};
}
