// KvCameraTypes: the roles a camera registers under.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvCameraTypes { MainCamera = 0, UICamera = 1 };

// Pairs each role with its name in numeric order; a role added to the enum has to be added here by
// hand.
constexpr auto EnumEntries(KvCameraTypes) {
    using P = std::pair<KvCameraTypes, std::string_view>;
    return std::array{P{KvCameraTypes::MainCamera, "MainCamera"}, P{KvCameraTypes::UICamera, "UICamera"}};
}
