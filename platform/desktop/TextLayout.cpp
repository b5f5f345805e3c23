// Greedy word wrap, then alignment per line and for the block.
#include "desktop/TextLayout.h"

#include <algorithm>

namespace Desktop {

namespace {

// Turns a string into pen positions in two passes. Layout first splits the text at line breaks and
// has Wrap cut the parts into Line records, whose width comes from Measure. It then knows the line
// count, so it can place the block vertically, shift each line by its own width and step the pen
// through the glyphs. Both passes must add kerning and advance alike, or aligned lines would drift
// from their measured width.
struct Line {
    std::u32string text;
    float width = 0.0f;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

float Measure(const std::u32string& s, const TextLayout::Metrics& m) {
    float w = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && m.kerning)
            w += m.kerning(s[i - 1], s[i]);
        w += m.advance(s[i]);
    }
    return w;
}

std::u32string TrimRight(std::u32string s) {
    while (!s.empty() && IsSpace(s.back()))
        s.pop_back();
    return s;
}

// One paragraph (no line breaks inside) cut into lines no wider than `width`.
void Wrap(const std::u32string& paragraph, const TextLayout::Metrics& m, float width,
          std::vector<Line>& out) {
    // Layout passes a width of zero to turn wrapping off. The paragraph then stays whole, and
    // blanks at its end count towards its width.
    if (width <= 0.0f) {
        out.push_back({paragraph, Measure(paragraph, m)});
        return;
    }
    std::u32string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the spaces before it.
        std::size_t end = i;
        while (end < paragraph.size() && IsSpace(paragraph[end]))
            ++end;
        while (end < paragraph.size() && !IsSpace(paragraph[end]))
            ++end;
        // Blanks travel with the word after them, so the fit test counts the gap, and an indent at
        // the start of a paragraph survives.
        const std::u32string piece = paragraph.substr(i, end - i);
        if (Measure(line + piece, m) <= width || line.empty()) {
            if (!line.empty() || Measure(piece, m) <= width) {
                line += piece;
                i = end;
                continue;
            }
            // A word wider than a whole line: take as many letters as fit (at least one).
            std::size_t take = 1;
            while (i + take < end && Measure(paragraph.substr(i, take + 1), m) <= width)
                ++take;
            out.push_back({paragraph.substr(i, take), Measure(paragraph.substr(i, take), m)});
            i += take;
            continue;
        }
        line = TrimRight(line);
        out.push_back({line, Measure(line, m)});
        line.clear();
        // The blanks at a wrap point are dropped, so the next line starts at its word. `i` has not
        // moved past the word, which is therefore tried again on the empty line.
        while (i < paragraph.size() && IsSpace(paragraph[i]))
            ++i;
    }
    if (!line.empty() || out.empty()) {
        line = TrimRight(line);
        out.push_back({line, Measure(line, m)});
    }
}

} // namespace

TextLayout::Result TextLayout::Layout(const std::u32string& text, const Metrics& metrics, float width,
                                      float height, Engine::TextAnchor alignment, bool wrap) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t br = text.find(U'\n', start);
        Wrap(text.substr(start, br == std::u32string::npos ? std::u32string::npos : br - start), metrics,
             wrap ? width : 0.0f, lines);
        if (br == std::u32string::npos)
            break;
        start = br + 1;
    }

    // Relies on TextAnchor being numbered row by row, three to a row: a value of 4 gives column 1
    // and row 1.
    const int a = static_cast<int>(alignment);
    const int column = a % 3; // left, centre, right
    const int row = a / 3;    // upper, middle, lower
    const float blockHeight = metrics.lineSkip * static_cast<float>(lines.size());
    float top = 0.0f;
    // A block taller than the rectangle gets a negative top: three lines of 40 in a height of 100
    // start at -10 when centred and at -20 when aligned to the bottom.
    if (row == 1)
        top = (height - blockHeight) * 0.5f;
    else if (row == 2)
        top = height - blockHeight;

    Result result;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = 0.0f;
        if (column == 1)
            x = (width - line.width) * 0.5f;
        else if (column == 2)
            x = width - line.width;
        const float baseline = top + metrics.lineSkip * static_cast<float>(l) + metrics.ascent;
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            if (i > 0 && metrics.kerning)
                x += metrics.kerning(line.text[i - 1], line.text[i]);
            result.glyphs.push_back({line.text[i], x, baseline});
            x += metrics.advance(line.text[i]);
        }
        result.lineWidths.push_back(line.width);
    }
    return result;
}

} // namespace Desktop
