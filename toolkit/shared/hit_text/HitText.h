// HitText: one floating label. Its effect jumps it up by 80 (sideways by a random amount), grows it by a
// random factor, fades it out over the second half, and then removes it. Under a screen-space canvas
// these distances are screen pixels.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

#include <string>

class HitText : public Engine::Behaviour {
public:
    static constexpr float Rise = 80.0f;
    static constexpr float JumpHeight = 20.0f;
    static constexpr float MaxSideways = 100.0f;
    static constexpr float MinGrowth = 1.0f;
    static constexpr float MaxGrowth = 1.2f;

    // Editor-set.
    Engine::Ref<Engine::Text> text;
    float duration = 0.5f;

    virtual void PlayEffect();
    virtual void SetText(std::string txtToSet);

private:
    Engine::Sequence _effect;
};
