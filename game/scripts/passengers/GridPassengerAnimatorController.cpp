// The passenger's animator parameters for each of its moves.
#include "game/scripts/passengers/GridPassengerAnimatorController.h"

#include "game/scripts/passengers/MoveStateAnimations.h"

// Translates each move into a state and a variant number, both written through SetIfChanged, which
// does nothing without an animator. Steps are the only moves that end by themselves, through a
// delayed call to Idle, so a move that follows a step has to deal with that pending call.
void GridPassengerAnimatorController::SetIfChanged(int hash, int value) {
    Engine::Animator* target = animator.Get();
    if (!target)
        return;
    if (target->GetInteger(hash) != value)
        target->SetInteger(hash, value);
}

void GridPassengerAnimatorController::SetAnimationState(GridPassengerAnimationStates state) {
    SetIfChanged(AnimationState, static_cast<int>(state));
}

void GridPassengerAnimatorController::SetAnimationId(int id) {
    SetIfChanged(AnimationId, id);
}

void GridPassengerAnimatorController::Idle() {
    SetAnimationState(GridPassengerAnimationStates::Idle);
    SetAnimationId(0);
}

void GridPassengerAnimatorController::MoveStep() {
    // Restarts the countdown: with steps at 0 s and 0.2 s, the first call would cut the second
    // step short at 0.31 s, whereas now Idle comes at 0.51 s.
    CancelInvoke(IdleCall);
    SetAnimationState(GridPassengerAnimationStates::Move);
    SetAnimationId(static_cast<int>(MoveStateAnimations::MoveStep));
    Invoke(IdleCall, MoveStepDuration, [this] { Idle(); });
}

void GridPassengerAnimatorController::Walk() {
    // A step still winding down must not drop the walk back to idle.
    CancelInvoke(IdleCall);
    SetAnimationState(GridPassengerAnimationStates::Move);
    SetAnimationId(static_cast<int>(MoveStateAnimations::Walk));
}

void GridPassengerAnimatorController::Sit() {
    SetAnimationState(GridPassengerAnimationStates::Sit);
    SetAnimationId(0);
}

void GridPassengerAnimatorController::JumpIdle() {
    SetAnimationState(GridPassengerAnimationStates::Jump);
    SetAnimationId(0);
}

void GridPassengerAnimatorController::Jumping() {
    SetAnimationState(GridPassengerAnimationStates::Jump);
    // Shares the Jump state with JumpIdle; only the variant, 1 instead of 0, tells them apart.
    SetAnimationId(1);
}
