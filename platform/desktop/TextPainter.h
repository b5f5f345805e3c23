// TextPainter: draws a label into a rectangle given by its four corners (bottom-left, top-left,
// top-right, bottom-right), laid out in output pixels so glyphs are rasterised at the size they show.
#pragma once

#include "desktop/GlyphCache.h"
#include "desktop/UiPainter.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace Desktop {

class TextPainter {
public:
    TextPainter(UiPainter& painter, GlyphCache& glyphs) : _painter(painter), _glyphs(glyphs) {}

    struct Style {
        std::string font = GlyphCache::kDefaultFont;
        // In the rectangle's own units; pixelsPerUnit says how many output pixels one of them covers.
        float fontSize = 36.0f;
        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
        glm::vec4 color{1.0f};
        bool wrap = true;
    };

    // rectSize: the rectangle's size in its own units. Returns the pen's end (x of the last line, in the
    // rectangle's units from its left edge), which a text field's caret uses.
    float Draw(const std::string& text, const std::array<glm::vec3, 4>& corners, glm::vec2 rectSize,
               float pixelsPerUnit, const Style& style);

private:
    UiPainter& _painter;
    GlyphCache& _glyphs;
};

} // namespace Desktop
