// TweenHandle: a cheap, copyable, generation-checked reference to a tween or sequence. Once the tween
// finishes (and is auto-killed) or is killed, every call on the handle is a no-op and every query reads
// "not active". TweenOptions<Self> adds the fluent options, each returning the handle again:
//
//     Tween t = Tweens::Move(tr, {0, 1, 0}, 0.3f).SetEase(Ease::Linear).SetDelay(0.1f).OnComplete(done);
//
// Set a tween's options before adding it to a sequence: its place there is fixed when it is added.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class TweenCore;
class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not yet killed (a finished tween with auto-kill off stays alive).
    [[nodiscard]] bool IsActive() const;
    // Alive, not paused and not finished.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsBackwards() const;
    // Seconds played, excluding the delay; with includeLoops false, within the current round.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    // Seconds of one round, or of every round (endless: infinity). Excludes the delay.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Delay() const;
    [[nodiscard]] int Loops() const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] const void* Target() const;
    [[nodiscard]] std::string Id() const;
    explicit operator bool() const { return IsActive(); }

    // Kills the tween, first jumping to its end (with its completion callback) when asked.
    void Kill(bool complete = false) const;
    // Jumps to the end and fires completion; endless tweens ignore it.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start values and playing forward, from the delay unless told otherwise.
    void Restart(bool includeDelay = true) const;
    // Back to the start values, paused.
    void Rewind() const;
    void PlayBackwards() const;
    void PlayForward() const;
    // Puts the tween at `time` seconds (rounds included, delay excluded); paused unless andPlay.
    void Goto(float time, bool andPlay = false) const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a._slot == b._slot && a._uid == b._uid;
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    TweenHandle(std::uint32_t slot, std::uint32_t uid) : _slot(slot), _uid(uid) {}
    explicit TweenHandle(const TweenCore* core);

    [[nodiscard]] TweenCore* Core() const;
    void ApplyEase(Ease ease) const;
    void ApplyCurve(const AnimationCurve& curve) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyUpdate(bool realTime) const;
    void ApplyRelative(bool relative) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyOnStart(std::function<void()> fn) const;
    void ApplyOnUpdate(std::function<void()> fn) const;
    void ApplyOnComplete(std::function<void()> fn) const;
    void ApplyOnKill(std::function<void()> fn) const;
    void ApplyTarget(const void* target, const Object* guard) const;
    void ApplyId(std::string id) const;

    std::uint32_t _slot = 0;
    std::uint32_t _uid = 0;
};

template <class Self> class TweenOptions : public TweenHandle {
public:
    Self SetEase(Ease ease) {
        ApplyEase(ease);
        return self();
    }
    Self SetEase(const AnimationCurve& curve) {
        ApplyCurve(curve);
        return self();
    }
    Self SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // count < 0 loops forever.
    Self SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return self();
    }
    // true: real time, unaffected by the time scale.
    Self SetUpdate(bool realTime) {
        ApplyUpdate(realTime);
        return self();
    }
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return self();
    }
    // On by default: a finished tween is killed. Off keeps it for PlayBackwards and Restart.
    Self SetAutoKill(bool autoKill = true) {
        ApplyAutoKill(autoKill);
        return self();
    }
    Self OnStart(std::function<void()> fn) {
        ApplyOnStart(std::move(fn));
        return self();
    }
    Self OnUpdate(std::function<void()> fn) {
        ApplyOnUpdate(std::move(fn));
        return self();
    }
    Self OnComplete(std::function<void()> fn) {
        ApplyOnComplete(std::move(fn));
        return self();
    }
    Self OnKill(std::function<void()> fn) {
        ApplyOnKill(std::move(fn));
        return self();
    }
    Self SetId(std::string id) {
        ApplyId(std::move(id));
        return self();
    }
    // The key for Tweens::KillTarget. An engine object (or a Transform's object) also bounds the
    // tween's life: once that object is destroyed the tween drops without callbacks.
    template <class T> Self SetTarget(T* target) {
        const Object* guard = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            guard = target;
        else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>)
            guard = target ? static_cast<const Object*>(&target->GetGameObject()) : nullptr;
        ApplyTarget(target, guard);
        return self();
    }

protected:
    TweenOptions() = default;
    explicit TweenOptions(const TweenCore* core) : TweenHandle(core) {}
    TweenOptions(const TweenHandle& other) : TweenHandle(other) {}

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

} // namespace Engine
