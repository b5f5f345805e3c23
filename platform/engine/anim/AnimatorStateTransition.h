// AnimatorStateTransition: a switch to another state when every condition holds and, with an exit
// time, once the state has played that fraction of its length. Switches are instant (no blending).
#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Engine {

struct AnimatorStateTransition {
    std::string destination;
    int destinationHash = 0; // filled in by the controller
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalized
    // For "any state" transitions: whether one may re-enter the state already playing. Off, so an
    // integer condition that keeps holding does not restart the state every frame.
    bool canTransitionToSelf = false;
};

} // namespace Engine
