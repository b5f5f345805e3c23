// AnimatorControllerParameter: a named parameter of an animator controller with its default value,
// which every bound animator starts from and returns to on a rebind.
#pragma once

#include "engine/anim/AnimatorControllerParameterType.h"

#include <string>

namespace Engine {

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

} // namespace Engine
