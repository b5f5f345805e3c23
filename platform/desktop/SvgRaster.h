// SvgRaster: the game's vector pictures (assets/Icons/<name>.svg) as pixels, through SDL2_image's SVG
// loader. A picture is rasterised for the size it is drawn at, so it stays sharp from a small phone to
// a large window; sizes are rounded up to a few steps so that a picture drawn at many sizes is only
// rasterised a few times. Neither step needs a window: the loader works on memory.
#pragma once

#include "desktop/PngFile.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace Desktop {

class SvgRaster {
public:
    // The long side, in pixels, of the raster that serves a picture drawn `pixels` wide on its long side:
    // the next step up (each about half again the last), from 32 to 2048.
    [[nodiscard]] static int Step(float pixels);
    // The picture's own size from its root element: width and height, else the viewBox's; none when the
    // text is no SVG or names no size.
    [[nodiscard]] static std::optional<glm::vec2> NaturalSize(std::string_view svg);
    // The picture with its long side `longSide` pixels and its own proportions; none, with a logged
    // error naming the file, when it cannot be read or drawn.
    [[nodiscard]] static std::optional<RgbaImage> Rasterise(const std::filesystem::path& file, int longSide);
};

} // namespace Desktop
