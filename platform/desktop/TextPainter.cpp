// Layout in pixels, kept per label, then each glyph's box mapped through the rectangle's corners.
#include "desktop/TextPainter.h"

#include "desktop/TextLayout.h"
#include "desktop/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

// Frames a label's layout is kept without being drawn (ten seconds at 60 frames a second).
constexpr std::uint64_t kKeepFrames = 600;

// The first corner is the origin, t.x runs towards the bottom-right one and t.y towards the
// top-left one. The top-right corner is not read, so the rectangle is taken to be a parallelogram,
// which may be tilted in 3D.
glm::vec3 Map(const std::array<glm::vec3, 4>& c, glm::vec2 t) {
    return c[0] + (c[3] - c[0]) * t.x + (c[1] - c[0]) * t.y;
}

} // namespace

void TextPainter::LayOut(Layout& layout, const std::string& text, const Style& style, int pixelSize,
                         glm::vec2 sizePx) {
    // These copies are the key that Draw compares on later frames; a new input that affects
    // placement has to be stored here and compared there.
    layout.text = text;
    layout.font = style.font;
    layout.pixelSize = pixelSize;
    layout.sizePx = sizePx;
    layout.alignment = style.alignment;
    layout.wrap = style.wrap;
    layout.glyphs.clear();
    layout.end = 0.0f;
    layout.valid = true;
    const TextLayout::Metrics metrics = _glyphs.Metrics(style.font, pixelSize);
    const TextLayout::Result placed =
        TextLayout::Layout(Utf8::Decode(text), metrics, sizePx.x, sizePx.y, style.alignment, style.wrap);
    for (const TextLayout::Glyph& g : placed.glyphs) {
        const GlyphCache::Glyph& glyph = _glyphs.Get(style.font, pixelSize, g.codepoint);
        // Set before the texture test, so a glyph without a picture still moves the end. The last
        // glyph's value is the one that remains.
        layout.end = g.x + glyph.advance;
        if (!glyph.texture)
            continue;
        // Pixel box, y measured down from the rectangle's top.
        PlacedGlyph& p = layout.glyphs.emplace_back();
        // The pointer is kept across frames, so a stored layout depends on the glyph cache leaving
        // this glyph at the same address.
        p.glyph = &glyph;
        p.x0 = g.x + glyph.bearing.x;
        p.x1 = p.x0 + glyph.size.x;
        // The vertical bearing reaches up from the baseline while y grows downwards: baseline 20,
        // bearing 12 and height 14 give a box from 8 to 22.
        p.yTop = g.baseline - glyph.bearing.y;
        p.yBottom = p.yTop + glyph.size.y;
    }
}

float TextPainter::Draw(const std::string& text, const std::array<glm::vec3, 4>& corners, glm::vec2 rectSize,
                        float pixelsPerUnit, const Style& style, const void* label) {
    if (text.empty() || rectSize.x <= 0.0f || rectSize.y <= 0.0f || pixelsPerUnit <= 0.0f ||
        style.color.a <= 0.0f)
        return 0.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    const glm::vec2 sizePx = rectSize * pixelsPerUnit;
    // A label seen for the first time gets a fresh entry whose `valid` is false, which forces a
    // layout. Calls without a label share one scratch layout that is refilled each time.
    Layout& layout = label ? _layouts[label] : _unnamed;
    // Colour is left out of the comparison because it goes into the vertices below, so a fading
    // label keeps its layout. Comparing the text also covers an address that now stands for
    // another label.
    if (!label || !layout.valid || layout.pixelSize != pixelSize || layout.sizePx != sizePx ||
        layout.alignment != style.alignment || layout.wrap != style.wrap || layout.text != text ||
        layout.font != style.font)
        LayOut(layout, text, style, pixelSize, sizePx);
    layout.lastUsed = _frame;
    for (const PlacedGlyph& p : layout.glyphs) {
        const GlyphCache::Glyph& glyph = *p.glyph;
        // Layout y counts down from the top but Map's t.y counts up from the bottom, hence the
        // flip: y = 0 lands on the top edge.
        const auto at = [&](float x, float y) { return Map(corners, {x / sizePx.x, 1.0f - y / sizePx.y}); };
        const UiPainter::Vertex bl{at(p.x0, p.yBottom), {glyph.uvMin.x, glyph.uvMax.y}, style.color};
        const UiPainter::Vertex tl{at(p.x0, p.yTop), glyph.uvMin, style.color};
        const UiPainter::Vertex tr{at(p.x1, p.yTop), {glyph.uvMax.x, glyph.uvMin.y}, style.color};
        const UiPainter::Vertex br{at(p.x1, p.yBottom), {glyph.uvMax.x, glyph.uvMax.y}, style.color};
        _painter.Triangle(glyph.texture, true, bl, tl, tr);
        _painter.Triangle(glyph.texture, true, bl, tr, br);
    }
    return layout.end / pixelsPerUnit;
}

void TextPainter::EndFrame() {
    ++_frame;
    if (_frame % kKeepFrames != 0)
        return;
    // The sweep runs once in 600 frames, so a layout can outlast the limit: one last drawn in
    // frame 100 survives the sweep at 600 and goes at 1200.
    std::erase_if(_layouts, [&](const auto& entry) { return entry.second.lastUsed + kKeepFrames < _frame; });
}

} // namespace Desktop
