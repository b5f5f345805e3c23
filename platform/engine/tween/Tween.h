// Tween: the handle that tween operations (Tweens::Move, Tweens::To ...) return. A Sequence converts
// to a Tween, so either can be appended to a sequence or kept in a Tween field.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;
    // Any handle (a Sequence included) as a plain Tween.
    Tween(const TweenHandle& other) : TweenOptions<Tween>(other) {}
    // A handle to an engine-side core (for the tween operations and engine components).
    explicit Tween(const TweenCore* core) : TweenOptions<Tween>(core) {}

    // The one ease used wherever a tween does not name its own: OutQuad unless changed. It belongs to
    // the current runtime; tweens read it when they are created.
    [[nodiscard]] static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
};

} // namespace Engine
