// GameEconomy: how the game pays for extras. AdsDriven offers rewarded ads where coins fall short;
// IAPDriven offers none and hides the banner.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class GameEconomy { IAPDriven = 0, AdsDriven = 1 };

constexpr auto EnumEntries(GameEconomy) {
    using P = std::pair<GameEconomy, std::string_view>;
    return std::array{P{GameEconomy::IAPDriven, "IAPDriven"}, P{GameEconomy::AdsDriven, "AdsDriven"}};
}
