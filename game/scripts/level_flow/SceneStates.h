// SceneStates: whether a level scene or the menus stand in front.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class SceneStates { UI = 0, Gameplay = 1 };

constexpr auto EnumEntries(SceneStates) {
    using P = std::pair<SceneStates, std::string_view>;
    return std::array{P{SceneStates::UI, "UI"}, P{SceneStates::Gameplay, "Gameplay"}};
}
