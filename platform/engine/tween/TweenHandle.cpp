/*
 * Implements the handle as a slot and uid that are resolved through the TweenManager on every
 * call, so no core pointer is kept between calls. When nothing resolves, queries answer with a
 * neutral value and commands do nothing. Pause, Play and the two direction calls leave nested
 * cores alone here, while Complete, Restart, Rewind and Goto rely on the core's own parent check.
 * The Apply methods write options straight into the core, which reads them as it runs.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {

TweenHandle::TweenHandle(const TweenCore* core) {
    if (core) {
        _slot = core->slot;
        _uid = core->uid;
    }
}

TweenCore* TweenHandle::Core() const {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->Resolve(_slot, _uid) : nullptr;
}

bool TweenHandle::IsActive() const {
    return Core() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenCore* c = Core();
    // A tween waiting out its delay counts as playing. `complete` is tested too because Play on a
    // finished tween sets `playing` until the next Advance clears it.
    return c && c->playing && !c->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenCore* c = Core();
    return c && c->complete;
}

bool TweenHandle::IsBackwards() const {
    const TweenCore* c = Core();
    return c && c->backwards;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c)
        return 0.0f;
    if (includeLoops)
        return static_cast<float>(c->position);
    if (c->duration <= 0.0f)
        return 0.0f;
    // With 3 rounds of 2 seconds, position 5 gives 1. At the final position 6 the remainder would
    // be 0, so the full round length is returned instead.
    if (c->loops > 0 && c->position >= c->FullDuration())
        return c->duration;
    return static_cast<float>(std::fmod(c->position, static_cast<double>(c->duration)));
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c)
        return 0.0f;
    // Excludes the delay; infinite for an endless tween when loops are included.
    return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
}

float TweenHandle::Delay() const {
    const TweenCore* c = Core();
    return c ? c->delay : 0.0f;
}

int TweenHandle::Loops() const {
    const TweenCore* c = Core();
    // 0 means the tween is gone, since ApplyLoops never stores 0.
    return c ? c->loops : 0;
}

int TweenHandle::CompletedLoops() const {
    const TweenCore* c = Core();
    return c ? c->CompletedLoops() : 0;
}

const void* TweenHandle::Target() const {
    const TweenCore* c = Core();
    return c ? c->target : nullptr;
}

std::string TweenHandle::Id() const {
    const TweenCore* c = Core();
    return c ? c->id : std::string();
}

void TweenHandle::Kill(bool complete) const {
    if (TweenCore* c = Core())
        TweenManager::Existing()->Kill(*c, complete);
}

void TweenHandle::Complete() const {
    if (TweenCore* c = Core())
        c->CompleteNow();
}

void TweenHandle::Pause() const {
    // A nested core is placed by its sequence whatever its `playing` flag says, so the flag is
    // left alone.
    if (TweenCore* c = Core(); c && !c->parent)
        c->playing = false;
}

void TweenHandle::Play() const {
    // Keeps the direction, so a tween paused while running backwards goes on backwards.
    if (TweenCore* c = Core(); c && !c->parent)
        c->playing = true;
}

void TweenHandle::Restart(bool includeDelay) const {
    if (TweenCore* c = Core())
        c->Restart(includeDelay);
}

void TweenHandle::Rewind() const {
    if (TweenCore* c = Core())
        c->Rewind();
}

void TweenHandle::PlayBackwards() const {
    if (TweenCore* c = Core(); c && !c->parent) {
        // Position is kept: a tween at 1.5 seconds takes 1.5 seconds to return to its start, and
        // the delay is not waited out again. `complete` is cleared by the next backward step.
        c->backwards = true;
        c->playing = true;
    }
}

void TweenHandle::PlayForward() const {
    if (TweenCore* c = Core(); c && !c->parent) {
        c->backwards = false;
        c->playing = true;
    }
}

void TweenHandle::Goto(float time, bool andPlay) const {
    if (TweenCore* c = Core())
        c->Goto(time, andPlay);
}

void TweenHandle::ApplyEase(Ease ease) const {
    if (TweenCore* c = Core()) {
        c->ease.ease = ease;
        // A curve wins over the ease, so a leftover one would hide the new choice.
        c->ease.curve.reset();
    }
}

void TweenHandle::ApplyCurve(const AnimationCurve& curve) const {
    if (TweenCore* c = Core())
        c->ease.curve = std::make_shared<const AnimationCurve>(curve);
}

void TweenHandle::ApplyDelay(float seconds) const {
    // Negative delays become 0. A sequence measures a tween once, when it is added, so delay and
    // loops belong before that call.
    if (TweenCore* c = Core())
        c->delay = std::max(0.0f, seconds);
}

void TweenHandle::ApplyLoops(int count, LoopType type) const {
    if (TweenCore* c = Core()) {
        // 0 becomes 1, each negative count becomes -1 for endless, and 3 stays 3.
        c->loops = count == 0 ? 1 : (count < 0 ? -1 : count);
        c->loopType = type;
    }
}

void TweenHandle::ApplyUpdate(bool realTime) const {
    if (TweenCore* c = Core())
        c->realTime = realTime;
}

void TweenHandle::ApplyRelative(bool relative) const {
    if (TweenCore* c = Core())
        c->relative = relative;
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
    if (TweenCore* c = Core())
        c->autoKill = autoKill;
}

void TweenHandle::ApplyOnStart(std::function<void()> fn) const {
    if (TweenCore* c = Core())
        c->onStart = std::move(fn);
}

void TweenHandle::ApplyOnUpdate(std::function<void()> fn) const {
    if (TweenCore* c = Core())
        c->onUpdate = std::move(fn);
}

void TweenHandle::ApplyOnComplete(std::function<void()> fn) const {
    if (TweenCore* c = Core())
        c->onComplete = std::move(fn);
}

void TweenHandle::ApplyOnKill(std::function<void()> fn) const {
    if (TweenCore* c = Core())
        c->onKill = std::move(fn);
}

void TweenHandle::ApplyTarget(const void* target, const Object* guard) const {
    if (TweenCore* c = Core()) {
        c->target = target;
        // Recorded separately because an empty guard alone could not tell a tween that never had
        // one from a tween whose object is gone.
        c->guarded = guard != nullptr;
        c->guard.Reset(const_cast<Object*>(guard));
    }
}

void TweenHandle::ApplyId(std::string id) const {
    if (TweenCore* c = Core())
        c->id = std::move(id);
}

} // namespace Engine
