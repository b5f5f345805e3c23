// TweenManager: owns every tween of a runtime and steps the free-standing ones once per frame in
// FramePhase::Tweens, each with the scaled frame time or, when asked, the real one.
//
// Kills inside callbacks are safe: a killed core only reads as killed until the pass ends, and its
// storage is released after the pass. Tweens created during the pass first step in the next frame.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class TweenManager final : public RuntimeSystem {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current runtime's manager, or null when there is none yet (handles then read inert).
    [[nodiscard]] static TweenManager* Existing();

    template <class C, class... A> C& Create(A&&... args) {
        auto core = std::make_unique<C>(*this, std::forward<A>(args)...);
        C& ref = *core;
        ref.ease.ease = ref.IsSequence() ? Ease::Linear : _defaultEase;
        Register(std::move(core));
        return ref;
    }

    // The live core a handle names, or null when it finished, was killed or never existed.
    [[nodiscard]] TweenCore* Resolve(std::uint32_t slot, std::uint32_t uid) const;

    // Kills a free-standing tween, completing it first when asked; fires its kill callback.
    void Kill(TweenCore& tween, bool complete);
    // Drops a tween without callbacks (its target is gone, or a setter threw).
    void KillSilently(TweenCore& tween);
    int KillAll(bool complete);
    int KillTarget(const void* target, bool complete);
    int KillId(std::string_view id, bool complete);

    // Free-standing tweens that are alive, not paused and not finished (delayed ones included).
    [[nodiscard]] int PlayingCount() const;
    [[nodiscard]] int ActiveCount() const;

    [[nodiscard]] Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    // One pass over the free-standing tweens (the frame hook calls it).
    void Step();
    void MarkDirty() { _dirty = true; }

private:
    void Register(std::unique_ptr<TweenCore> core);
    void KillChildren(TweenCore& tween);
    void Release(TweenCore& tween);
    void Compact();
    template <class Pred> int KillWhere(Pred pred, bool complete);

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::vector<std::unique_ptr<TweenCore>> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<TweenCore*> _roots; // free-standing tweens in creation order
    int _stepping = 0;
    bool _dirty = false;
    Ease _defaultEase = Ease::OutQuad;
};

} // namespace Engine
