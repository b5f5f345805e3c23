// The selection scale and pulse.
#include "toolkit/shared/selection/KvSelectionScale.h"

#include "engine/tween/Tweens.h"

void KvSelectionScale::Select() {
    Engine::GameObject* target = targetObj.Get();
    if (!target)
        return;
    Engine::Transform& t = target->GetTransform();
    // Read at each select, so a scale changed between selections is the one restored.
    _defaultScale = t.LocalScale();
    if (useTween) {
        _tween.Kill();
        Engine::Tween tween = Engine::Tweens::Scale(t, targetScale, duration);
        // The ease is set only together with the loops, so easeType has no effect on a tween that
        // does not loop.
        if (loop)
            tween.SetLoops(numberOfLoops, loopType).SetEase(easeType);
        _tween = tween;
    } else {
        t.SetLocalScale(targetScale);
    }
    isSelected = true;
}

void KvSelectionScale::Deselect() {
    Engine::GameObject* target = targetObj.Get();
    // The flag keeps an early Deselect from writing _defaultScale, which is 1 until a Select has
    // read the real scale.
    if (!target || !isSelected)
        return;
    if (useTween)
        _tween.Kill();
    target->GetTransform().SetLocalScale(_defaultScale);
    isSelected = false;
}

// Leaves the scale as it is and isSelected unchanged, so a later Deselect still restores the saved
// scale.
void KvSelectionScale::OnDisable() {
    _tween.Kill();
}
