// KvDoScale: pops its object in from zero to its resting scale when it becomes active, and shrinks it
// back to zero on request. Result panels close through ScaleOut and hide themselves in its callback.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>

class KvDoScale : public Engine::Behaviour {
public:
    Engine::Ease easeIn = Engine::Ease::InElastic;
    Engine::Ease easeOut = Engine::Ease::OutElastic;
    float scaleInDuration = 0.5f;
    float scaleOutDuration = 0.5f;
    // Read when the object becomes active.
    bool runOnStart = true;

    // Grows from zero; a scale-in still running is dropped without its callback.
    void ScaleIn(std::function<void()> onComplete = {});
    // Shrinks from the current size. It is not remembered, so nothing later stops it: two scale-outs
    // both run to zero and both call back.
    void ScaleOut(std::function<void()> onComplete = {});

protected:
    void OnEnable() override;

private:
    void Initialize();

    glm::vec3 _defaultScale{1.0f};
    bool _initialized = false;
    Engine::Tween _tween;
};
