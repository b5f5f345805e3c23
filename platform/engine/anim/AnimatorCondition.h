// AnimatorCondition: one test on a parameter; a transition fires when all of its conditions hold.
#pragma once

#include "engine/anim/AnimatorConditionMode.h"

#include <string>
#include <utility>

namespace Engine {

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterHash = 0; // filled in by the controller when the transition is added

    [[nodiscard]] static AnimatorCondition IsTrue(std::string p) {
        return {AnimatorConditionMode::If, std::move(p)};
    }
    [[nodiscard]] static AnimatorCondition IsFalse(std::string p) {
        return {AnimatorConditionMode::IfNot, std::move(p)};
    }
    // A trigger is consumed by the transition it fires.
    [[nodiscard]] static AnimatorCondition Trigger(std::string p) {
        return {AnimatorConditionMode::If, std::move(p)};
    }
    [[nodiscard]] static AnimatorCondition Equals(std::string p, int v) {
        return {AnimatorConditionMode::Equals, std::move(p), static_cast<float>(v)};
    }
    [[nodiscard]] static AnimatorCondition NotEqual(std::string p, int v) {
        return {AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(v)};
    }
    [[nodiscard]] static AnimatorCondition Greater(std::string p, float v) {
        return {AnimatorConditionMode::Greater, std::move(p), v};
    }
    [[nodiscard]] static AnimatorCondition Less(std::string p, float v) {
        return {AnimatorConditionMode::Less, std::move(p), v};
    }
};

} // namespace Engine
