// Label layout with a fixed-width font: wrapping at words, breaking words longer than a line, explicit
// breaks, kerning, and alignment on both axes.
#include "desktop/TextLayout.h"
#include "desktop/Utf8.h"

#include <gtest/gtest.h>

using Desktop::TextLayout;
using Engine::TextAnchor;

namespace {

// Every letter 10 wide, lines 20 apart, baseline 15 below a line's top.
TextLayout::Metrics Fixed() {
    // Kerning stays unset, so most layouts here also show that it is optional.
    TextLayout::Metrics m;
    m.advance = [](char32_t) { return 10.0f; };
    m.ascent = 15.0f;
    m.lineSkip = 20.0f;
    return m;
}

// The text of each line, rebuilt from the glyphs' baselines.
std::vector<std::string> Lines(const TextLayout::Result& r) {
    std::vector<std::string> lines;
    // No line in these tests has a negative baseline, so the first glyph opens a line.
    float baseline = -1.0f;
    for (const auto& g : r.glyphs) {
        // A line without glyphs leaves no trace here; tests that care about empty lines count
        // lineWidths instead.
        if (g.baseline != baseline) {
            lines.emplace_back();
            baseline = g.baseline;
        }
        // The cast keeps the letter only for ASCII text.
        lines.back().push_back(static_cast<char>(g.codepoint));
    }
    return lines;
}

TextLayout::Result Lay(const char* text, float width, TextAnchor align = TextAnchor::UpperLeft,
                       float height = 100, bool wrap = true) {
    return TextLayout::Layout(Desktop::Utf8::Decode(text), Fixed(), width, height, align, wrap);
}

// "aaa bbb" takes 70 of the 75, and another word would need 110. The space at the break is
// dropped: the first width is 70, not 80.
TEST(TextLayoutTest, WrapsAtTheLastWordThatFits) {
    const auto r = Lay("aaa bbb ccc", 75);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(r.lineWidths, (std::vector<float>{70, 30}));
}

// Three letters fit in 35. The rest, "gh", can't take " xy" along, as that would need 50.
TEST(TextLayoutTest, BreaksAWordLongerThanTheLine) {
    EXPECT_EQ(Lines(Lay("abcdefgh xy", 35)), (std::vector<std::string>{"abc", "def", "gh", "xy"}));
}

// A width of 0 means no limit, so "ab" stays whole even with wrapping on. The empty line has no
// glyphs but still counts as a line and pushes "cd" down to a baseline of 55.
TEST(TextLayoutTest, KeepsExplicitBreaksAndEmptyLines) {
    const auto r = Lay("ab\n\ncd", 0);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"ab", "cd"}));
    ASSERT_EQ(r.lineWidths.size(), 3u);
    EXPECT_FLOAT_EQ(r.glyphs.back().baseline, 15.0f + 2 * 20.0f);
}

// The line is 110 wide in a rectangle of 50, so it starts at -30.
TEST(TextLayoutTest, WithoutWrappingALineRunsPastTheWidthAndStillAligns) {
    const auto r = Lay("aaa bbb ccc", 50, TextAnchor::MiddleCenter, 100, false);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"aaa bbb ccc"}));
    EXPECT_FLOAT_EQ(r.glyphs.front().x, (50 - 110) / 2.0f)
        << "centred on the rectangle, overflowing both sides";
}

// firstX is where the first letter starts, and baseline is measured down from the rectangle's top.
struct AlignCase {
    const char* name;
    TextAnchor anchor;
    float firstX;
    float baseline;
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

// "ab" (20 wide, 20 tall) in a 100 x 60 rectangle.
TEST_P(TextAlignTest, PlacesTheBlockInTheRectangle) {
    const auto r = Lay("ab", 100, GetParam().anchor, 60);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(r.glyphs[0].x, GetParam().firstX);
    EXPECT_FLOAT_EQ(r.glyphs[1].x, GetParam().firstX + 10);
    EXPECT_FLOAT_EQ(r.glyphs[0].baseline, GetParam().baseline);
}

// Centred, the block starts at (100 - 20) / 2 = 40 across and (60 - 20) / 2 = 20 down, plus 15 to
// the baseline. At the lower right it starts at 80 and 40, which puts the baseline at 55.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 15},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 40, 35},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, 80, 55},
                                           AlignCase{"UpperRight", TextAnchor::UpperRight, 80, 15},
                                           AlignCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

// The V moves from 10 to 7 and takes the next letter with it, to 17. The pair V, A has no kerning
// of its own, so the width is 30 - 3 = 27.
TEST(TextLayoutTest, KerningMovesTheFollowingLetter) {
    auto m = Fixed();
    m.kerning = [](char32_t a, char32_t b) { return a == U'A' && b == U'V' ? -3.0f : 0.0f; };
    const auto r = TextLayout::Layout(U"AVA", m, 0, 20, TextAnchor::UpperLeft);
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(r.glyphs[1].x, 7.0f);
    EXPECT_FLOAT_EQ(r.glyphs[2].x, 17.0f);
    EXPECT_FLOAT_EQ(r.lineWidths[0], 27.0f);
}

} // namespace
