// KvUnlockMedium: how an unlock button is paid. 0 is reserved and names no medium: a button left at 0
// does nothing when pressed.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvUnlockMedium { Points = 1, WatchAds = 2 };

constexpr auto EnumEntries(KvUnlockMedium) {
    using P = std::pair<KvUnlockMedium, std::string_view>;
    return std::array{P{KvUnlockMedium::Points, "Points"}, P{KvUnlockMedium::WatchAds, "WatchAds"}};
}
