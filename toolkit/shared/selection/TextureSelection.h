// TextureSelection: the look of a selected object when only its texture changes.
#pragma once

#include <string>

struct TextureSelection {
    std::string baseTexture;
    bool effectEmission = false;
    std::string emissionTexture;
};
