// Sequence: a handle to a timeline of tweens, intervals and callbacks (Tweens::NewSequence()). A tween
// added to a sequence belongs to it: it no longer runs on its own, and its handle's controls do
// nothing. Each step reads its start values when the sequence reaches it, so a step that follows
// another on the same target starts where that one left it.
//
// Steps are laid out as they are added: Append at the current end, Join at the start of the last
// thing added, Insert at a time, Prepend before everything. A sequence can be changed until its turn
// comes (its delay ends on the first frame it plays). Callbacks fire when passed while playing forward.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace Engine {

class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    Sequence Append(const Tween& tween);
    Sequence Join(const Tween& tween);
    Sequence Insert(float atTime, const Tween& tween);
    Sequence Prepend(const Tween& tween);
    Sequence AppendInterval(float seconds);
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(std::function<void()> fn);
    Sequence InsertCallback(float atTime, std::function<void()> fn);

private:
    friend class Tweens;
    explicit Sequence(const TweenCore* core) : TweenOptions<Sequence>(core) {}
    template <class F> Sequence With(const char* what, F&& f);
    static TweenCore* Nestable(const Tween& tween);
};

} // namespace Engine
