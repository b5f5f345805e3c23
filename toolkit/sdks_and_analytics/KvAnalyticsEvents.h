// KvAnalyticsEvents: the kinds of analytics request. The numbers are fixed; 5 is reserved and reaches
// no handler.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Numbers the kinds of analytics request and gives each its text name in a table usable at compile
// time. The two must change together: a kind added to the enum alone has no name in the table.
enum class KvAnalyticsEvents {
    LevelComplete = 0,
    LevelFailed = 1,
    LevelRestart = 2,
    LevelStart = 3,
    PowerUpUsed = 4,
    ShopEntered = 6,
    UIInteraction = 7,
    LogEvent = 8,
    EconomyEvent = 9
};

// The parameter has no name because only its type matters: it picks this overload, and whatever
// value is passed, the same nine pairs come back. Match on the pair's first member, not on the
// position: the gap at 5 puts ShopEntered, value 6, at index 5.
constexpr auto EnumEntries(KvAnalyticsEvents) {
    return std::array{std::pair{KvAnalyticsEvents::LevelComplete, std::string_view{"LevelComplete"}},
                      std::pair{KvAnalyticsEvents::LevelFailed, std::string_view{"LevelFailed"}},
                      std::pair{KvAnalyticsEvents::LevelRestart, std::string_view{"LevelRestart"}},
                      std::pair{KvAnalyticsEvents::LevelStart, std::string_view{"LevelStart"}},
                      std::pair{KvAnalyticsEvents::PowerUpUsed, std::string_view{"PowerUpUsed"}},
                      std::pair{KvAnalyticsEvents::ShopEntered, std::string_view{"ShopEntered"}},
                      std::pair{KvAnalyticsEvents::UIInteraction, std::string_view{"UIInteraction"}},
                      std::pair{KvAnalyticsEvents::LogEvent, std::string_view{"LogEvent"}},
                      std::pair{KvAnalyticsEvents::EconomyEvent, std::string_view{"EconomyEvent"}}};
}
