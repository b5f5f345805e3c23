// KvSpacer: lines up its object's children at equal spacing along the chosen axes, child i at i times
// the space. The positions are world positions, not offsets from the parent.
#pragma once

#include "engine/core/Behaviour.h"

class KvSpacer : public Engine::Behaviour {
public:
    // Editor-set: world units between neighbours and the axes to spread along.
    float space = 2.0f;
    bool x = true;
    bool y = false;
    bool z = false;

    // For an editor binding.
    void Execute();
};
