// TextLayout: places a label's glyphs in its rectangle: explicit line breaks, word wrapping at the
// rectangle's width (a word longer than a line is broken between letters), and the label's alignment on
// both axes. Text that does not fit vertically overflows the rectangle rather than being cut.
// Units are whatever the metrics use (the renderer uses output pixels).
#pragma once

#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace Desktop {

class TextLayout {
public:
    struct Metrics {
        std::function<float(char32_t)> advance;
        // Extra advance between a pair (kerning); may be empty.
        std::function<float(char32_t, char32_t)> kerning;
        float ascent = 0.0f;
        float lineSkip = 0.0f;
    };

    struct Glyph {
        char32_t codepoint = 0;
        // The pen position: x from the rectangle's left edge, y the baseline's distance below its top edge.
        float x = 0.0f;
        float baseline = 0.0f;
    };

    struct Result {
        std::vector<Glyph> glyphs;
        std::vector<float> lineWidths;
    };

    // Lines wrap at the width unless wrap is off (or the width is not positive); alignment always uses it.
    [[nodiscard]] static Result Layout(const std::u32string& text, const Metrics& metrics, float width,
                                       float height, Engine::TextAnchor alignment, bool wrap = true);
};

} // namespace Desktop
