// FPSDisplay: a frame-rate read-out for play tests. The frame time is smoothed (a tenth of each new
// frame's real time goes in), so the number settles instead of flickering. It survives scene loads,
// so it belongs in a scene that is loaded once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FPSDisplay : public Engine::Behaviour {
public:
    static constexpr float Smoothing = 0.1f;

    // Editor-set.
    Engine::Ref<Engine::Text> fpsText;
    // Smoothed real frame time.
    float deltaTime = 0.0f;

protected:
    void Start() override;
    void Update() override;
};
