// TweenDebugger: writes the number of playing tweens to the log every frame, to spot tweens that are
// never killed.
#pragma once

#include "engine/core/Behaviour.h"

class TweenDebugger : public Engine::Behaviour {
public:
    static constexpr const char* LinePrefix = "Number of active tweens: ";

protected:
    void Update() override;
};
