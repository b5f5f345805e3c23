// The idle variation of a waiting passenger, run on each entry of its animator state.
#include "game/scripts/passengers/RandomIdleBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"

#include <cmath>

// Measures the time between entries to decide when the animator gets a random variant and when it
// returns to 0.
void RandomIdleBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    const float now = static_cast<float>(Engine::Time::TimeSinceStart());
    if (std::abs(_lastSwitchTime - std::numeric_limits<float>::denorm_min()) < 0.001f) {
        _lastSwitchTime = now;
        // An interval of 8 becomes a value between 8 and 12.
        switchDuration = Engine::Random::Range(switchDuration, switchDuration * 1.5f);
    }
    if (now - _lastSwitchTime > switchDuration) {
        _lastSwitchTime = now;
        animator.SetInteger(AnimationId, Engine::Random::Range(minId, maxId));
        // The next entry resets the variant, unless the interval has passed again by then; in that
        // case another is drawn.
        idleOnNextIteration = true;
    } else if (idleOnNextIteration) {
        idleOnNextIteration = false;
        if (animator.GetInteger(AnimationId) != 0)
            animator.SetInteger(AnimationId, 0);
    }
}
