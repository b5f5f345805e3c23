// StateMachineBehaviour: code attached to an animator state. Each animator gets its own instance per
// state (made when the controller is bound), so a behaviour may keep state between entries. Calls come
// from the animator pass of the frame; game time is Time::TimeSinceStart().
#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace Engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

} // namespace Engine
