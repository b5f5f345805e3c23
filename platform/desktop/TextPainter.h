// TextPainter: draws a label into a rectangle given by its four corners (bottom-left, top-left,
// top-right, bottom-right), laid out in output pixels so glyphs are rasterised at the size they show.
//
// A caller that draws the same label every frame names it (any address that stands for it): the
// painter then keeps that label's layout, the glyphs placed in pixels, and lays it out again only
// when its text, font, pixel size, box or alignment changes, so a label that stays as it is costs
// its quads and nothing else. Layouts of labels not drawn for a while are dropped.
#pragma once

#include "desktop/GlyphCache.h"
#include "desktop/UiPainter.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
    // rectangle's units from its left edge), which a text field's caret uses. label: what the caller
    // draws (null: lay out afresh every time).
    float Draw(const std::string& text, const std::array<glm::vec3, 4>& corners, glm::vec2 rectSize,
               float pixelsPerUnit, const Style& style, const void* label = nullptr);

    // Marks the end of a frame's drawing; layouts not used for a few seconds of frames are dropped here.
    void EndFrame();

private:
    // A glyph's box in output pixels from the rectangle's top-left corner, and where it came from.
    struct PlacedGlyph {
        const GlyphCache::Glyph* glyph = nullptr;
        float x0 = 0.0f, x1 = 0.0f, yTop = 0.0f, yBottom = 0.0f;
    };
    struct Layout {
        std::string text;
        std::string font;
        int pixelSize = 0;
        glm::vec2 sizePx{0.0f};
        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
        bool wrap = true;
        std::vector<PlacedGlyph> glyphs;
        float end = 0.0f; // in pixels
        std::uint64_t lastUsed = 0;
        bool valid = false;
    };

    void LayOut(Layout& layout, const std::string& text, const Style& style, int pixelSize, glm::vec2 sizePx);

    UiPainter& _painter;
    GlyphCache& _glyphs;
    std::unordered_map<const void*, Layout> _layouts;
    Layout _unnamed;
    std::uint64_t _frame = 0;
};

} // namespace Desktop
