/*
 * Forwards timeline edits from the handle to the SequenceCore behind it. Each editing method hands
 * With a lambda, which runs only if the handle still resolves to a sequence; a tween to be added
 * must also resolve through Nestable. When either check fails, the edit is logged and skipped, and
 * the handle is still returned so a call chain can go on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

template <class F> Sequence Sequence::With(const char* what, F&& f) {
    TweenCore* core = Core();
    if (!core || !core->IsSequence()) {
        Log::Warning(std::string("Tween sequence: ") + what +
                     " on a sequence that is no longer active is ignored");
        return *this;
    }
    // The cast itself checks nothing; it relies on the IsSequence() test above.
    f(static_cast<SequenceCore&>(*core));
    return *this;
}

// Returns null after logging when the tween has no core, so callers must test the result before
// adding it.
TweenCore* Sequence::Nestable(const Tween& tween) {
    TweenCore* core = tween.Core();
    if (!core)
        Log::Error("Tween sequence: the tween to add is not active");
    return core;
}

Sequence Sequence::Append(const Tween& tween) {
    return With("Append", [&](SequenceCore& s) {
        // Nestable is called inside the lambda, so an inactive sequence logs only its own warning
        // and the tween is not looked up.
        if (TweenCore* t = Nestable(tween))
            s.Append(*t);
    });
}

Sequence Sequence::Join(const Tween& tween) {
    return With("Join", [&](SequenceCore& s) {
        if (TweenCore* t = Nestable(tween))
            s.Join(*t);
    });
}

Sequence Sequence::Insert(float atTime, const Tween& tween) {
    return With("Insert", [&](SequenceCore& s) {
        if (TweenCore* t = Nestable(tween))
            s.Insert(atTime, *t);
    });
}

Sequence Sequence::Prepend(const Tween& tween) {
    return With("Prepend", [&](SequenceCore& s) {
        if (TweenCore* t = Nestable(tween))
            s.Prepend(*t);
    });
}

Sequence Sequence::AppendInterval(float seconds) {
    return With("AppendInterval", [&](SequenceCore& s) { s.AppendInterval(seconds); });
}

Sequence Sequence::PrependInterval(float seconds) {
    return With("PrependInterval", [&](SequenceCore& s) { s.PrependInterval(seconds); });
}

Sequence Sequence::AppendCallback(std::function<void()> fn) {
    return With("AppendCallback", [&](SequenceCore& s) { s.AppendCallback(std::move(fn)); });
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    return With("InsertCallback", [&](SequenceCore& s) { s.InsertCallback(atTime, std::move(fn)); });
}

} // namespace Engine
