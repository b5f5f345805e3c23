/*
 * Scales an object between zero and its remembered resting size. Both directions make sure that
 * size is recorded before they change it, and both drop a running scale-in first.
 */
#include "toolkit/shared/tweens/KvDoScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void KvDoScale::Initialize() {
    if (_initialized)
        return;
    // Must be read before ScaleIn writes zero, or zero would become the size to grow back to.
    _defaultScale = GetTransform().LocalScale();
    _initialized = true;
}

void KvDoScale::OnEnable() {
    Initialize();
    if (runOnStart)
        ScaleIn();
}

void KvDoScale::ScaleIn(std::function<void()> onComplete) {
    // The target here is zero, but a scale-out may be the first call, and the resting size has to
    // be recorded before it shrinks.
    Initialize();
    Engine::Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    _tween.Kill(false);
    _tween = Engine::Tweens::Scale(t, _defaultScale, scaleInDuration).SetEase(easeIn);
    if (onComplete)
        _tween.OnComplete(std::move(onComplete));
}

void KvDoScale::ScaleOut(std::function<void()> onComplete) {
    Initialize();
    // Otherwise a running scale-in would keep growing the object against this shrink.
    _tween.Kill(false);
    Engine::Tween out =
        Engine::Tweens::Scale(GetTransform(), glm::vec3(0.0f), scaleOutDuration).SetEase(easeOut);
    if (onComplete)
        out.OnComplete(std::move(onComplete));
}
