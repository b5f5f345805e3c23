/*
 * Drives the registered animators from a hook on the Animators phase, handing each the frame's
 * delta time. Evaluating an animator may add or remove animators while Step is walking the list,
 * so Remove only blanks a slot and Step compacts the list once its loop is over. The list holds
 * plain pointers and owns nothing, so an animator has to be removed before it dies.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::Animators, [this] { Step(); });
}

AnimatorSystem::~AnimatorSystem() {
    // Objects die before systems, and every animator leaves when it is deactivated.
    if (const int left = Count(); left > 0)
        Log::Error("AnimatorSystem: " + std::to_string(left) + " animators still registered at shut-down");
    // The hook's lambda holds this object's address, so it must be gone before the object is.
    _runtime.RemovePhaseHook(FramePhase::Animators, _hook);
}

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it != _animators.end()) {
        *it = nullptr;
        _dirty = true;
    }
}

int AnimatorSystem::Count() const {
    return static_cast<int>(
        std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::Step() {
    const float dt = Time::DeltaTime();
    // Animators that become active during the pass first play in the next frame.
    const std::size_t count = _animators.size();
    // Walks by index because an Add during Evaluate may reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = _animators[i];
        if (a)
            Runtime::Guard(a, "animator", [&] { a->Evaluate(dt); });
    }
    if (_dirty) {
        _dirty = false;
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
    }
}

} // namespace Engine
