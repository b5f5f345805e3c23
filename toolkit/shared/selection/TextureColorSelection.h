// TextureColorSelection: the look of a selected object when texture and colour both change.
#pragma once

#include "engine/core/Color.h"

#include <string>

struct TextureColorSelection {
    std::string baseTexture;
    Engine::Color baseColor = Engine::Color::White();
    bool effectEmission = false;
    std::string emissionTexture;
    Engine::Color emissionColor = Engine::Color::Black();
};
