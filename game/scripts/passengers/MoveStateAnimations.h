// MoveStateAnimations: what a passenger animator's "AnimationId" means while "AnimationState" is Move.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class MoveStateAnimations { MoveStep = 0, Walk = 1, Run = 2 };

constexpr auto EnumEntries(MoveStateAnimations) {
    using P = std::pair<MoveStateAnimations, std::string_view>;
    return std::array{P{MoveStateAnimations::MoveStep, "MoveStep"}, P{MoveStateAnimations::Walk, "Walk"},
                      P{MoveStateAnimations::Run, "Run"}};
}
