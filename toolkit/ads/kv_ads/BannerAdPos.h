// BannerAdPos: where a caller wants the banner. The numbers match the SDK's anchored positions of the
// same names; any other value means the bottom.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class BannerAdPos {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

constexpr auto EnumEntries(BannerAdPos) {
    return std::array{std::pair{BannerAdPos::Top, std::string_view{"Top"}},
                      std::pair{BannerAdPos::Bottom, std::string_view{"Bottom"}},
                      std::pair{BannerAdPos::TopLeft, std::string_view{"TopLeft"}},
                      std::pair{BannerAdPos::TopRight, std::string_view{"TopRight"}},
                      std::pair{BannerAdPos::BottomLeft, std::string_view{"BottomLeft"}},
                      std::pair{BannerAdPos::BottomRight, std::string_view{"BottomRight"}},
                      std::pair{BannerAdPos::Center, std::string_view{"Center"}}};
}
