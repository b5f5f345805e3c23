// KvOpenTabButtonEvents: what a tab button is asked to do with itself.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvOpenTabButtonEvents { Enable = 0, Disable = 1 };

constexpr auto EnumEntries(KvOpenTabButtonEvents) {
    using P = std::pair<KvOpenTabButtonEvents, std::string_view>;
    return std::array{P{KvOpenTabButtonEvents::Enable, "Enable"},
                      P{KvOpenTabButtonEvents::Disable, "Disable"}};
}
