// AnimatorSystem: evaluates every active animator once per frame in FramePhase::Animators, in the
// order they became active. Animators register while active and leave when they become inactive.
#pragma once

#include "engine/core/Runtime.h"

#include <vector>

namespace Engine {

class Animator;

class AnimatorSystem final : public RuntimeSystem {
public:
    explicit AnimatorSystem(Runtime& runtime);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    [[nodiscard]] int Count() const;

private:
    void Step();

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::vector<Animator*> _animators; // null where one left during a pass
    bool _dirty = false;
};

} // namespace Engine
