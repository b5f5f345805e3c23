// ProceduralTextures: the textures and sprites the front end makes itself, so scenes can name them
// without image files: "White", "Checker" (8 x 8 squares), "Planks" (a wooden cabin floor, staggered
// boards), "Circle" and "RoundedRect" (white shapes with soft edges, for round buttons and panels; the
// rounded rectangle keeps its corners when an image draws it sliced).
#pragma once

#include "desktop/PngFile.h"

#include <optional>
#include <string_view>

namespace Desktop {

class ProceduralTextures {
public:
    [[nodiscard]] static std::optional<RgbaImage> Make(std::string_view name);
    // The border a sliced image keeps unstretched, as a share of the sprite's side; none for sprites
    // that have no corners worth keeping.
    [[nodiscard]] static std::optional<float> SliceBorder(std::string_view name);
};

} // namespace Desktop
