// DemoLoadingBar: the demo scene's loading bar: fills its image over a few seconds of scaled time,
// then starts over, and writes the percentage into its label.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Desktop {

class DemoLoadingBar : public Engine::Behaviour {
public:
    float duration = 3.0f;
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Text> label;

    void Restart() { _elapsed = 0.0f; }

protected:
    void Update() override;

private:
    float _elapsed = 0.0f;
};

} // namespace Desktop
