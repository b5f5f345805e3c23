/*
 * Remembers the object's resting local position once, then tweens it there from another object's
 * position. Activation and direct calls share MoveTo, and deactivation drops the tween and
 * restores the rest position.
 */
#include "toolkit/shared/tweens/KvDoMove.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void KvDoMove::Initialize() {
    if (_initialized)
        return;
    // Read only once, before the first move displaces the object; a later reading could take a
    // point in mid-move for the resting place.
    _defaultPosition = GetTransform().LocalPosition();
    _initialized = true;
}

void KvDoMove::OnEnable() {
    Initialize();
    if (runOnEnable)
        MoveTo();
}

void KvDoMove::OnDisable() {
    // The tween is dropped before the position is restored, so it cannot go on moving the object
    // away from rest.
    _tween.Kill(false);
    GetTransform().SetLocalPosition(_defaultPosition);
}

void KvDoMove::MoveTo(std::function<void()> onComplete) {
    Initialize();
    Engine::GameObject* from = moveFrom.Get();
    if (!from) {
        // Without a start point the object simply stays at rest; whoever waits for the move still hears
        // that it is over.
        Engine::Log::Error("KvDoMove has no moveFrom to start its move from", this);
        if (onComplete)
            onComplete();
        return;
    }
    Engine::Transform& t = GetTransform();
    const Engine::Transform* parent = t.Parent();
    // The tween works in world space while the rest position is local. Under an unrotated,
    // unscaled parent at (10, 0, 0), a rest of (2, 0, 0) gives an end of (12, 0, 0).
    const glm::vec3 end = parent ? parent->TransformPoint(_defaultPosition) : _defaultPosition;
    t.SetPosition(from->GetTransform().Position());
    _tween.Kill(false);
    _tween = Engine::Tweens::Move(t, end, duration);
    if (useCurves)
        _tween.SetEase(animationCurve);
    else
        _tween.SetEase(ease);
    if (onComplete)
        _tween.OnComplete(std::move(onComplete));
}
