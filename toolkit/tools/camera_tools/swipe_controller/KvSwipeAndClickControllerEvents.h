// KvSwipeAndClickControllerEvents: the commands to the swipe-and-click input and its two reports.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvSwipeAndClickControllerEvents { EnableDisable = 0, ChangeTag = 1, Swipe = 2, Click = 3 };

constexpr auto EnumEntries(KvSwipeAndClickControllerEvents) {
    using E = KvSwipeAndClickControllerEvents;
    using P = std::pair<E, std::string_view>;
    return std::array{P{E::EnableDisable, "EnableDisable"}, P{E::ChangeTag, "ChangeTag"},
                      P{E::Swipe, "Swipe"}, P{E::Click, "Click"}};
}
