// RandomIdleBehaviour: varies a waiting passenger's idle animation. Attached to an animator state, it
// switches the variant parameter to a random variant now and then when the state is entered, and back
// to the plain idle (0) on the entry after that. The first entry only starts the clock and stretches
// the interval by up to half, so a queue of passengers does not switch in step.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

#include <limits>
#include <string>

class RandomIdleBehaviour : public Engine::StateMachineBehaviour {
public:
    // Editor-set.
    int minId = 0;
    // Variants are drawn below this.
    int maxId = 6;
    float switchDuration = 8.0f;
    std::string AnimationId = "AnimationId";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    // Still the initial value until the first entry.
    float _lastSwitchTime = std::numeric_limits<float>::denorm_min();
    bool idleOnNextIteration = false;
};
