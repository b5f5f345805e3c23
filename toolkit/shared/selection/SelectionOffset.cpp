// Lifting and lowering a selected model.
#include "toolkit/shared/selection/SelectionOffset.h"

#include "engine/tween/Tweens.h"

// An apply before this would measure the lift from the origin, the initial _targetPos.
void SelectionOffset::Start() {
    if (Engine::GameObject* holder = modelHolder.Get())
        _targetPos = holder->GetTransform().LocalPosition();
}

void SelectionOffset::ApplySelectionOffset() {
    Engine::GameObject* holder = modelHolder.Get();
    if (!holder)
        return;
    Engine::Transform& t = holder->GetTransform();
    // Saves the goal, not the current position, which may be in mid-tween: with a rest height of 0
    // and the default offset, an apply while the model is at 0.4 on its way down saves 0 and aims
    // for 1.
    _savedData = TransformData{_targetPos, t.LocalRotation(), t.LocalScale()};
    _targetPos += selectionOffset;
    if (!useTween) {
        t.SetLocalPosition(_targetPos);
        return;
    }
    _modelSelectionTween.Kill();
    _modelSelectionTween = Engine::Tweens::LocalMove(t, _targetPos, applyOffsetTime);
}

void SelectionOffset::RemoveSelectionOffset() {
    Engine::GameObject* holder = modelHolder.Get();
    if (!holder)
        return;
    Engine::Transform& t = holder->GetTransform();
    // Resetting the goal lets the next apply add the offset to the rest position, not the lifted
    // one.
    _targetPos = _savedData.position;
    if (!useTween) {
        t.SetLocalPosition(_targetPos);
        return;
    }
    // Only the lift is stopped; a lowering still running goes on beside a new one.
    _modelSelectionTween.Kill();
    _modelRemovalTween = Engine::Tweens::LocalMove(t, _targetPos, removeOffsetTime);
}

// The model stays where the tweens left it, while _targetPos keeps the goal.
void SelectionOffset::OnDisable() {
    _modelSelectionTween.Kill();
    _modelRemovalTween.Kill();
}
