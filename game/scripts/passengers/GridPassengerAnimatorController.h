// GridPassengerAnimatorController: drives a passenger's animator through its two integer parameters,
// "AnimationState" (GridPassengerAnimationStates) and "AnimationId" (the variant inside that state).
// A parameter is written only when the animator holds another value, so re-entering a state leaves
// the animator untouched.
#pragma once

#include "game/scripts/passengers/GridPassengerAnimationStates.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class GridPassengerAnimatorController : public Engine::Behaviour {
public:
    static constexpr const char* IdleCall = "Idle";
    // How long the one-tile step animation plays before the passenger stands idle again.
    static constexpr float MoveStepDuration = 0.31f;

    static inline const int AnimationState = Engine::Animator::StringToHash("AnimationState");
    static inline const int AnimationId = Engine::Animator::StringToHash("AnimationId");

    // Editor-set.
    Engine::Ref<Engine::Animator> animator;

    [[nodiscard]] Engine::Animator* Animator() const { return animator.Get(); }
    void SetAnimator(Engine::Animator* value) { animator = value; }

    void SetAnimationState(GridPassengerAnimationStates state);
    void SetAnimationId(int id);

    void Idle();
    // The step to the next queue tile; falls back to Idle on its own after MoveStepDuration.
    void MoveStep();
    void Walk();
    void Sit();
    void JumpIdle();
    void Jumping();

private:
    void SetIfChanged(int hash, int value);
};
