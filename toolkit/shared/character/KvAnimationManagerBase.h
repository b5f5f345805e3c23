// KvAnimationManagerBase<TAnimation>: the base of a game's animation driver over the animator's integer
// parameter "AnimationId". Without an animator each call writes an error line naming the component and
// does nothing (GetAnimationId answers 0).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>

template <class TAnimation> class KvAnimationManagerBase : public Engine::Behaviour {
public:
    // Hashed once at compile time, so the calls below pass an integer and not the parameter's
    // name.
    static constexpr int AnimationId = Engine::Animator::StringToHash("AnimationId");

    // Editor-set.
    std::function<void()> onUpdate;
    Engine::Ref<Engine::Animator> animator;

    [[nodiscard]] Engine::Animator* Animator() const { return animator.Get(); }
    [[nodiscard]] const TAnimation& CurrentAnimation() const { return _currentAnimation; }
    // Only records the value. It does not touch the animator, so a derived Play has to keep the
    // two in step.
    void SetCurrentAnimation(TAnimation animation) { _currentAnimation = std::move(animation); }

    virtual void SetAnimationId(int id) {
        if (Engine::Animator* a = Checked("SetAnimationId"))
            a->SetInteger(AnimationId, id);
    }
    // The 0 returned without an animator is also a value the parameter can hold, so the result
    // alone does not tell the two cases apart.
    [[nodiscard]] virtual int GetAnimationId() {
        const Engine::Animator* a = Checked("GetAnimationId");
        return a ? a->GetInteger(AnimationId) : 0;
    }
    virtual void SetRootMotion(bool useRootMotion) {
        if (Engine::Animator* a = Checked("SetRootMotion"))
            a->SetApplyRootMotion(useRootMotion);
    }
    virtual void Play(TAnimation animationToPlay) = 0;

protected:
    void Update() override {
        // Calling an empty std::function throws, hence the test. A derived class that overrides
        // Update must call this one to keep onUpdate running.
        if (onUpdate)
            onUpdate();
    }

private:
    // Resolves the reference afresh for each call; the argument only names the calling method in
    // the error line.
    [[nodiscard]] Engine::Animator* Checked(const char* call) const {
        Engine::Animator* a = animator.Get();
        if (!a)
            Engine::Log::Error(
                std::string("KvAnimationManagerBase.") + call + ": no animator set on " + ToString(), this);
        return a;
    }

    // Value-initialised, so an enum or integer type starts at 0; TAnimation must be
    // default-constructible.
    TAnimation _currentAnimation{};
};
