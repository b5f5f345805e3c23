/*
 * Turns the component's fields into a live tween and passes the controls on to it. Build ends the
 * previous tween, applies the from value, creates the tween for the chosen kind and then adds the
 * shared options. Restart and PlayForward call Build only when the handle is no longer active, so
 * changed tween settings wait until the old tween is gone. The other controls act on the existing
 * handle and do nothing without one.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/util/EnumNames.h"

namespace Engine {

Transform& TweenAnimation::TargetTransform() const {
    if (GameObject* g = targetObject.Get())
        return g->GetTransform();
    return GetTransform();
}

void TweenAnimation::Build() {
    // Ended first so that two tweens never drive the same target. After an early return below, the
    // handle stays inactive and the next Restart tries to build again.
    _tween.Kill();
    Transform& t = TargetTransform();
    const auto missing = [this](const char* what) {
        Log::Error("TweenAnimation " + EnumName(animationType) + " needs " + what + "; nothing plays", this);
    };
    Tween tween;
    switch (animationType) {
    case TweenAnimationKind::Move:
        // The from value is written at once, so with a delay the target already shows it while
        // waiting. The same holds for the other kinds.
        if (useFrom)
            t.SetPosition(fromVector);
        tween = Tweens::Move(t, toVector, duration);
        break;
    case TweenAnimationKind::LocalMove:
        if (useFrom)
            t.SetLocalPosition(fromVector);
        tween = Tweens::LocalMove(t, toVector, duration);
        break;
    case TweenAnimationKind::Rotate:
        if (useFrom)
            t.SetEulerAngles(fromVector);
        tween = Tweens::Rotate(t, toVector, duration);
        break;
    case TweenAnimationKind::LocalRotate:
        if (useFrom)
            t.SetLocalEulerAngles(fromVector);
        tween = Tweens::LocalRotate(t, toVector, duration);
        break;
    case TweenAnimationKind::Scale:
        if (useFrom)
            t.SetLocalScale(fromVector);
        tween = Tweens::Scale(t, toVector, duration);
        break;
    case TweenAnimationKind::Fade:
        // The colour pair wins when both pairs are set. WithAlpha swaps only the alpha, so the
        // current colour is kept.
        if (colorGetter && colorSetter) {
            if (useFrom)
                colorSetter(colorGetter().WithAlpha(fromFloat));
            tween = Tweens::FadeTo(colorGetter, colorSetter, toFloat, duration);
        } else if (floatGetter && floatSetter) {
            if (useFrom)
                floatSetter(fromFloat);
            tween = Tweens::To(floatGetter, floatSetter, toFloat, duration);
        } else {
            missing("a colour or float getter and setter");
            return;
        }
        break;
    case TweenAnimationKind::Color:
        if (!colorGetter || !colorSetter) {
            missing("a colour getter and setter");
            return;
        }
        if (useFrom)
            colorSetter(fromColor);
        tween = Tweens::ColorTo(colorGetter, colorSetter, toColor, duration);
        break;
    case TweenAnimationKind::Value:
        if (!floatGetter || !floatSetter) {
            missing("a float getter and setter");
            return;
        }
        if (useFrom)
            floatSetter(fromFloat);
        tween = Tweens::To(floatGetter, floatSetter, toFloat, duration);
        break;
    case TweenAnimationKind::Vector:
        if (!vectorGetter || !vectorSetter) {
            missing("a vector getter and setter");
            return;
        }
        if (useFrom)
            vectorSetter(fromVector);
        tween = Tweens::To(vectorGetter, vectorSetter, toVector, duration);
        break;
    }
    // With neither set, the tween keeps the ease it was created with.
    if (easeCurve)
        tween.SetEase(*easeCurve);
    else if (easeType)
        tween.SetEase(*easeType);
    // The callback looks the component up when it fires, so it does nothing once the component is
    // gone. Going through the component also means that listeners added to onComplete after the
    // build are heard.
    const Ref<TweenAnimation> self(this);
    _tween = tween.SetDelay(delay)
                 .SetLoops(loops, loopType)
                 .SetRelative(isRelative)
                 .SetUpdate(ignoreTimeScale)
                 .SetAutoKill(autoKill)
                 .SetTarget(&TargetTransform())
                 .SetId(id)
                 .OnComplete([self] {
                     if (TweenAnimation* a = self.Get())
                         a->onComplete.Invoke();
                 });
}

void TweenAnimation::Restart() {
    // With autoKill a finished tween is no longer active, so this builds a fresh one, which plays
    // without a further call.
    if (_tween.IsActive())
        _tween.Restart();
    else
        Build();
}

void TweenAnimation::PlayForward() {
    if (_tween.IsActive())
        _tween.PlayForward();
    else
        Build();
}

void TweenAnimation::PlayBackwards() {
    // Never builds: a new tween stands at position 0, where a backward step merely stops it.
    _tween.PlayBackwards();
}
void TweenAnimation::Complete() {
    _tween.Complete();
}
void TweenAnimation::Pause() {
    _tween.Pause();
}
void TweenAnimation::Play() {
    _tween.Play();
}
void TweenAnimation::Kill() {
    _tween.Kill();
}

void TweenAnimation::OnEnable() {
    // With autoPlay off, a tween paused by OnDisable stays paused until code plays it.
    if (autoPlay)
        Restart();
}

// Held, not killed: a panel switched off mid-animation replays from the start when it comes back.
void TweenAnimation::OnDisable() {
    _tween.Pause();
}

void TweenAnimation::OnDestroy() {
    // targetObject may outlive this component, and its tween would otherwise go on moving it.
    _tween.Kill();
}

} // namespace Engine
