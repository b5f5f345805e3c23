// ColorSelection: the look of a selected object when only its colour changes.
#pragma once

#include "engine/core/Color.h"

struct ColorSelection {
    Engine::Color baseColor = Engine::Color::White();
    bool effectEmission = false;
    Engine::Color emissionColor = Engine::Color::Black();
};
