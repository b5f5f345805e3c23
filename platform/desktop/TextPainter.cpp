// Layout in pixels, then each glyph's box mapped through the rectangle's corners.
#include "desktop/TextPainter.h"

#include "desktop/TextLayout.h"
#include "desktop/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

glm::vec3 Map(const std::array<glm::vec3, 4>& c, glm::vec2 t) {
    return c[0] + (c[3] - c[0]) * t.x + (c[1] - c[0]) * t.y;
}

} // namespace

float TextPainter::Draw(const std::string& text, const std::array<glm::vec3, 4>& corners, glm::vec2 rectSize,
                        float pixelsPerUnit, const Style& style) {
    if (text.empty() || rectSize.x <= 0.0f || rectSize.y <= 0.0f || pixelsPerUnit <= 0.0f ||
        style.color.a <= 0.0f)
        return 0.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    const glm::vec2 sizePx = rectSize * pixelsPerUnit;
    const TextLayout::Metrics metrics = _glyphs.Metrics(style.font, pixelSize);
    const TextLayout::Result layout =
        TextLayout::Layout(Utf8::Decode(text), metrics, sizePx.x, sizePx.y, style.alignment, style.wrap);
    float end = 0.0f;
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const GlyphCache::Glyph& glyph = _glyphs.Get(style.font, pixelSize, g.codepoint);
        end = g.x + glyph.advance;
        if (!glyph.texture)
            continue;
        // Pixel box, y measured down from the rectangle's top.
        const float x0 = g.x + glyph.bearing.x;
        const float x1 = x0 + glyph.size.x;
        const float yTop = g.baseline - glyph.bearing.y;
        const float yBottom = yTop + glyph.size.y;
        const auto at = [&](float x, float y) { return Map(corners, {x / sizePx.x, 1.0f - y / sizePx.y}); };
        const UiPainter::Vertex bl{at(x0, yBottom), {glyph.uvMin.x, glyph.uvMax.y}, style.color};
        const UiPainter::Vertex tl{at(x0, yTop), glyph.uvMin, style.color};
        const UiPainter::Vertex tr{at(x1, yTop), {glyph.uvMax.x, glyph.uvMin.y}, style.color};
        const UiPainter::Vertex br{at(x1, yBottom), {glyph.uvMax.x, glyph.uvMax.y}, style.color};
        _painter.Triangle(glyph.texture, true, bl, tl, tr);
        _painter.Triangle(glyph.texture, true, bl, tr, br);
    }
    return end / pixelsPerUnit;
}

} // namespace Desktop
