// TweenCore: the engine-side state of one tween or sequence. Handles (Tween, Sequence) point at a core
// through the TweenManager; game code never holds a core.
//
// Timeline: a delay, then `loops` rounds of `duration` seconds each (loops < 0: endless). `position`
// runs over the rounds and excludes the delay. Start values are read (Capture) when the tween's turn
// comes: when its delay ends, or when its sequence reaches its place. A core inside a sequence is
// moved by that sequence only (GotoNested) and never steps on its own.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace Engine {

class SequenceCore;
class TweenManager;

class TweenCore {
public:
    struct EaseSpec {
        Ease ease = Ease::OutQuad;
        std::shared_ptr<const AnimationCurve> curve; // wins over `ease` when set
        [[nodiscard]] float Evaluate(float t) const;
    };

    explicit TweenCore(TweenManager& owner) : _owner(owner) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Options -----------------------------------------------------------------------------------
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool realTime = false;
    bool relative = false;
    bool autoKill = true;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    const void* target = nullptr;
    // The engine object whose lifetime bounds the tween; once it is gone the tween drops silently.
    Ref<Object> guard;
    bool guarded = false;
    std::string id;

    // Identity ----------------------------------------------------------------------------------
    std::uint32_t slot = 0;
    std::uint32_t uid = 0;
    SequenceCore* parent = nullptr;

    // State -------------------------------------------------------------------------------------
    bool playing = true;
    bool backwards = false;
    bool delayDone = false;
    bool captured = false;
    bool startFired = false;
    bool complete = false;
    bool killed = false;
    double delayElapsed = 0.0;
    double position = 0.0;

    [[nodiscard]] virtual bool IsSequence() const { return false; }
    [[nodiscard]] double FullDuration() const;
    // Length inside a sequence: delay plus every round (endless counts as one).
    [[nodiscard]] double NestedSpan() const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] bool TargetGone() const { return guarded && guard.Get() == nullptr; }
    [[nodiscard]] const Object* Context() const { return guarded ? guard.Get() : nullptr; }

    // Root control (ignored for cores inside a sequence) --------------------------------------
    void Advance(double dt);
    void CompleteNow();
    void Restart(bool includeDelay);
    void Rewind();
    void Goto(double time, bool andPlay);

    // Moves a core inside a sequence to `local` seconds of its own timeline (delay included).
    void GotoNested(double local, bool forward, bool fire);

    void Fire(const std::function<void()>& fn, const char* what) const;

protected:
    friend class SequenceCore;

    virtual void Capture() {}
    // Puts the target at `fraction` of round `loopIndex` (fraction runs forward; yoyo is the
    // subclass's business, LeafEase does it for plain tweens).
    virtual void Render(int loopIndex, double fraction) = 0;
    // Back to the start values after a restart or a rewind.
    virtual void RenderStart() { Render(0, 0.0); }

    [[nodiscard]] float LeafEase(int loopIndex, double fraction) const;
    [[nodiscard]] int Increments(int loopIndex) const {
        return loopType == LoopType::Incremental ? loopIndex : 0;
    }

    void StartIfNeeded(bool fire);
    void RenderPosition(double pos);
    void Finish(bool fire);

    TweenManager& _owner;
    double _nestedLast = -std::numeric_limits<double>::infinity();
};

} // namespace Engine
