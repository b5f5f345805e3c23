// KvDoMove: slides its object in from another point to its resting place, by itself when it becomes
// active or on request, and puts it back at rest at once when it becomes inactive.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>

class KvDoMove : public Engine::Behaviour {
public:
    // Ease by animationCurve instead of ease.
    bool useCurves = false;
    Engine::Ease ease = Engine::Ease::Linear;
    Engine::AnimationCurve animationCurve;
    float duration = 0.5f;
    bool runOnEnable = true;
    // Where the move starts; required.
    Engine::Ref<Engine::GameObject> moveFrom;

    // Jumps to moveFrom and moves to the resting position in world space (the parent's transform
    // applied to the resting local position, as it stands at the call). A move still running is
    // dropped without its callback.
    void MoveTo(std::function<void()> onComplete = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();

    glm::vec3 _defaultPosition{0.0f};
    bool _initialized = false;
    Engine::Tween _tween;
};
