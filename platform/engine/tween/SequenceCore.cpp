/*
 * Builds a timeline of nested tweens and callbacks and plays it by moving each step to its own
 * local time. The adding methods pass CanAdd, and tweens also pass Adopt, before they change the
 * entries, the duration and _lastAddedAt; all of this has to happen before the sequence is
 * captured. Render then maps round and fraction to a time and hands it to MoveChildren. _lastTime
 * and _lastLoop carry over between renders, so a pass knows its direction, which callbacks it
 * crosses and whether a new round began.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

SequenceCore::SequenceCore(TweenManager& owner) : TweenCore(owner) {
    // The sequence's own time runs straight; its steps carry their eases.
    ease.ease = Ease::Linear;
}

bool SequenceCore::CanAdd(const char* what) const {
    if (killed) {
        Log::Warning(std::string("Tween sequence: ") + what + " on a killed sequence is ignored");
        return false;
    }
    if (Locked()) {
        Log::Error(std::string("Tween sequence: ") + what + " after the sequence started is ignored");
        return false;
    }
    return true;
}

bool SequenceCore::Adopt(TweenCore& tween) {
    if (&tween == this || tween.killed || tween.parent) {
        Log::Error("Tween sequence: the tween is killed, already nested, or the sequence itself");
        return false;
    }
    // Its start values have been read already, whereas a nested tween must read them when the
    // sequence reaches it.
    if (tween.captured) {
        Log::Error("Tween sequence: a tween that already started cannot be nested");
        return false;
    }
    // An endless step would leave the sequence without a finite length, so it is cut to one round.
    if (tween.loops < 0) {
        Log::Warning("Tween sequence: an endless tween inside a sequence plays one round");
        tween.loops = 1;
    }
    tween.parent = this;
    tween.playing = true;
    tween.backwards = false;
    _owner.MarkDirty();
    return true;
}

void SequenceCore::AddEntry(Entry entry) {
    // upper_bound lands behind equal times: adding at 1 to steps at 0, 1 and 2 puts the new one
    // third, keeping ties in adding order.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.at,
                                     [](double t, const Entry& e) { return t < e.at; });
    _entries.insert(at, std::move(entry));
}

void SequenceCore::ShiftAll(double by) {
    for (Entry& e : _entries)
        e.at += by;
    duration = static_cast<float>(duration + by);
}

bool SequenceCore::Append(TweenCore& tween) {
    return Insert(duration, tween);
}

bool SequenceCore::Join(TweenCore& tween) {
    return Insert(_lastAddedAt, tween);
}

bool SequenceCore::Insert(double at, TweenCore& tween) {
    if (!CanAdd("adding a tween") || !Adopt(tween))
        return false;
    // A negative time means the start. The duration grows only if the step ends later: with
    // duration 3, a span of 1 placed at 1 leaves it at 3.
    at = std::max(0.0, at);
    AddEntry({at, &tween, {}});
    _lastAddedAt = at;
    duration = static_cast<float>(std::max<double>(duration, at + tween.NestedSpan()));
    return true;
}

bool SequenceCore::Prepend(TweenCore& tween) {
    if (!CanAdd("prepending a tween") || !Adopt(tween))
        return false;
    ShiftAll(tween.NestedSpan());
    // Put in front directly, because AddEntry would place it behind other steps at 0 when its span
    // is zero.
    _entries.insert(_entries.begin(), Entry{0.0, &tween, {}});
    _lastAddedAt = 0.0;
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanAdd("appending an interval"))
        return false;
    // The gap's beginning becomes the join point: after a 1 second gap on a duration of 2, Join
    // places at 2 and Append at 3.
    _lastAddedAt = duration;
    duration = static_cast<float>(duration + std::max(0.0, seconds));
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanAdd("prepending an interval"))
        return false;
    ShiftAll(std::max(0.0, seconds));
    _lastAddedAt = 0.0;
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration, std::move(fn));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    if (!CanAdd("adding a callback"))
        return false;
    at = std::max(0.0, at);
    AddEntry({at, nullptr, std::move(fn)});
    _lastAddedAt = at;
    duration = static_cast<float>(std::max<double>(duration, at));
    return true;
}

// A callback fires when it lies after _lastTime and no later than `to`, so moving 1 to 2 and then
// 2 to 3 fires one at 2 once. After a backward move it can fire again. Any step may kill the
// sequence, hence the check after each.
void SequenceCore::MoveChildren(double to, bool fire) {
    const bool forward = to >= _lastTime;
    if (forward) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            const Entry& e = _entries[i];
            if (e.tween)
                e.tween->GotoNested(to - e.at, true, fire);
            else if (fire && _lastTime < e.at && e.at <= to)
                Fire(e.callback, "sequence callback");
            if (killed)
                return;
        }
    } else {
        // Callbacks fire only while playing forward.
        for (std::size_t i = _entries.size(); i-- > 0;) {
            const Entry& e = _entries[i];
            if (e.tween)
                e.tween->GotoNested(to - e.at, false, fire);
            if (killed)
                return;
        }
    }
    _lastTime = to;
}

void SequenceCore::RenderStart() {
    MoveChildren(0.0, false);
    // Must follow MoveChildren, which leaves _lastTime at 0 and would keep callbacks at 0 from
    // firing again.
    _lastTime = -1.0;
    _lastLoop = 0;
}

void SequenceCore::Render(int loopIndex, double fraction) {
    const bool reversed = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const double f = reversed ? 1.0 - fraction : fraction;
    const double len = duration;
    // Clamped because an ease may overshoot the timeline's ends.
    const double time = std::clamp(len * ease.Evaluate(static_cast<float>(f)), 0.0, len);
    // Yoyo rounds meet at the turning point and need no jump. Otherwise, going from 1.9 to 0.1 of
    // the next round with length 2 moves to 2 with callbacks, silently to 0, then to 0.1.
    if (loopIndex != _lastLoop && loopType != LoopType::Yoyo) {
        if (loopIndex > _lastLoop) {
            // Finish the round, then put every step back to its start values for the next one.
            MoveChildren(len, true);
            if (killed)
                return;
            MoveChildren(0.0, false);
            _lastTime = -1.0;
        } else {
            // Playing backwards into the previous round: rewind this one, then stand at its end.
            MoveChildren(0.0, true);
            if (killed)
                return;
            _lastTime = -1.0;
            MoveChildren(len, false);
        }
        if (killed)
            return;
    }
    _lastLoop = loopIndex;
    MoveChildren(time, true);
}

} // namespace Engine
