// AnimatorStateInfo: what the animator reports about its current state.
#pragma once

#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;       // hash of the state's name
    int fullPathHash = 0;        // hash of "Base Layer.<name>"
    float normalizedTime = 0.0f; // whole part: rounds played
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view name) const;
};

} // namespace Engine
