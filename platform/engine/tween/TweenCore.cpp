/*
 * Runs the clock of one tween: time becomes a position, the position becomes a round and a
 * fraction, and Render places the target. Advance steps a root core through delay, start, rounds
 * and completion, while GotoNested puts a nested core at an absolute local time. StartIfNeeded has
 * to come before the first RenderPosition, which relies on the captured start values. Callbacks
 * may kill the tween, so `killed` is tested again before going on.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float TweenCore::EaseSpec::Evaluate(float t) const {
    // A curve without keys acts as a linear ease.
    if (curve)
        return curve->Length() > 0 ? curve->Evaluate(t) : t;
    return Easing::Evaluate(ease, t);
}

double TweenCore::FullDuration() const {
    // Infinity lets Advance use the same comparisons for endless tweens, whose end is then never
    // reached.
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

double TweenCore::NestedSpan() const {
    // A delay of 0.5 and 3 rounds of 2 seconds span 6.5.
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

int TweenCore::CompletedLoops() const {
    if (duration <= 0.0f)
        return complete ? std::max(loops, 1) : 0;
    const int done = static_cast<int>(std::floor(position / duration));
    return loops > 0 ? std::min(done, loops) : done;
}

void TweenCore::Fire(const std::function<void()>& fn, const char* what) const {
    if (!fn)
        return;
    // A copy: the callback may replace or clear itself, or kill this tween.
    const std::function<void()> call = fn;
    Runtime::Guard(Context(), what, [&] { call(); });
}

float TweenCore::LeafEase(int loopIndex, double fraction) const {
    const bool reversed = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    // Mirrored before easing, so the way back retraces the same values: 0.25 of round 1 is eased
    // as 0.75.
    return ease.Evaluate(static_cast<float>(reversed ? 1.0 - fraction : fraction));
}

// Capturing and announcing are separate: a silent pass reads the start values, and onStart waits
// for the first pass that may fire. Restart clears neither flag.
void TweenCore::StartIfNeeded(bool fire) {
    if (!captured) {
        captured = true;
        Capture();
    }
    if (!startFired && fire) {
        startFired = true;
        Fire(onStart, "tween start");
    }
}

void TweenCore::RenderPosition(double pos) {
    if (duration <= 0.0f) {
        Render(std::max(loops, 1) - 1, 1.0);
        return;
    }
    // With 3 rounds of 2 seconds, position 5 is round 2 at 0.5. Position 6 would be round 3, so it
    // is held at round 2 with fraction 1, the exact end.
    int index = static_cast<int>(std::floor(pos / duration));
    if (loops > 0 && index >= loops)
        index = loops - 1;
    index = std::max(index, 0);
    const double fraction = std::clamp((pos - static_cast<double>(index) * duration) / duration, 0.0, 1.0);
    Render(index, fraction);
}

void TweenCore::Finish(bool fire) {
    // Set before the callback, so onComplete sees a finished tween.
    complete = true;
    playing = false;
    if (fire)
        Fire(onComplete, "tween completion");
    if (!killed && autoKill && parent == nullptr)
        _owner.Kill(*this, false);
}

void TweenCore::Advance(double dt) {
    if (backwards) {
        if (position <= 0.0) {
            playing = false;
            return;
        }
        position = std::max(0.0, position - dt);
        complete = false;
        RenderPosition(position);
        if (killed)
            return;
        Fire(onUpdate, "tween update");
        // Reaching the start rewinds the tween; it stays alive so it can play forward again.
        if (!killed && position <= 0.0)
            playing = false;
        return;
    }
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay)
            return;
        // Time beyond the delay goes into the first round: 0.4 elapsed plus a step of 0.3 with a
        // delay of 0.5 leaves 0.2.
        dt = delayElapsed - delay;
        delayElapsed = delay;
        delayDone = true;
    }
    StartIfNeeded(true);
    if (killed)
        return;
    if (complete) {
        playing = false;
        return;
    }
    const double full = FullDuration();
    position = std::min(position + dt, full);
    RenderPosition(position);
    if (killed)
        return;
    Fire(onUpdate, "tween update");
    if (!killed && position >= full)
        Finish(true);
}

void TweenCore::CompleteNow() {
    // An endless tween has no end to jump to.
    if (killed || parent || loops < 0)
        return;
    delayDone = true;
    StartIfNeeded(true);
    if (killed)
        return;
    backwards = false;
    position = FullDuration();
    RenderPosition(position);
    if (killed)
        return;
    Fire(onUpdate, "tween update");
    // A tween that was already complete does not fire onComplete again.
    if (!killed && !complete)
        Finish(true);
}

void TweenCore::Restart(bool includeDelay) {
    if (killed || parent)
        return;
    // Before capture there are no start values to go back to.
    if (captured)
        RenderStart();
    position = 0.0;
    complete = false;
    backwards = false;
    playing = true;
    if (includeDelay) {
        delayDone = false;
        delayElapsed = 0.0;
    }
}

void TweenCore::Rewind() {
    Restart(true);
    if (!killed && !parent)
        playing = false;
}

// `time` excludes the delay, which is skipped. Landing on the end marks the tween complete without
// firing onComplete or applying autoKill.
void TweenCore::Goto(double time, bool andPlay) {
    if (killed || parent)
        return;
    delayDone = true;
    StartIfNeeded(true);
    if (killed)
        return;
    const double full = FullDuration();
    position = std::clamp(time, 0.0, full);
    RenderPosition(position);
    complete = position >= full;
    playing = andPlay && !complete;
    if (!killed)
        Fire(onUpdate, "tween update");
}

void TweenCore::GotoNested(double local, bool forward, bool fire) {
    if (killed)
        return;
    if (TargetGone()) {
        _owner.KillSilently(*this);
        return;
    }
    const double span = NestedSpan();
    // Nothing changes while the sequence is past this tween's end, or before its turn.
    if (local >= span && _nestedLast >= span && complete)
        return;
    if (local < delay && _nestedLast < delay)
        return;
    _nestedLast = local;
    // Landing exactly on the delay starts the tween when moving forward but restores its start
    // values when moving backward.
    if (local < delay || (!forward && local <= delay)) {
        if (captured) {
            RenderStart();
            if (fire && !killed)
                Fire(onUpdate, "tween update");
        }
        complete = false;
        return;
    }
    StartIfNeeded(fire && forward);
    if (killed)
        return;
    // Not FullDuration, which would be infinite if loops were made negative after nesting.
    const double full = static_cast<double>(duration) * std::max(loops, 1);
    position = std::min(local - delay, full);
    RenderPosition(position);
    if (killed)
        return;
    if (fire)
        Fire(onUpdate, "tween update");
    if (position >= full) {
        // Fires once per arrival; moving back inside clears `complete`, so a later forward pass
        // fires it again.
        if (!complete) {
            complete = true;
            if (fire && forward && !killed)
                Fire(onComplete, "tween completion");
        }
    } else {
        complete = false;
    }
}

} // namespace Engine
