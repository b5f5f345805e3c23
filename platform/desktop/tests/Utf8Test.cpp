// UTF-8 decoding for labels: every valid length, and each kind of malformed input shown as U+FFFD.
#include "desktop/Utf8.h"

#include <gtest/gtest.h>

using Desktop::Utf8;

namespace {

// Whole decoded strings are compared, so the number of replacements counts as well as their place.
// A malformed sequence gives one replacement per byte, and decoding goes on at the next byte: a
// cut-off E2 82 gives two, and a stray 80 leaves the following z intact.
constexpr char32_t R = Utf8::kReplacement;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Test, Decodes) {
    EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected);
}

// C0 AF would be a two-byte slash, ED A0 80 the surrogate U+D800 and F4 90 80 80 the value
// U+110000. The 5 after the euro sign is a separate literal, since the hex escape would swallow
// it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Test,
    ::testing::Values(DecodeCase{"Ascii", "Seat 3", U"Seat 3"},
                      DecodeCase{"TwoBytes", "caf\xC3\xA9", U"caf\u00E9"},
                      DecodeCase{"ThreeBytes",
                                 "\xE2\x82\xAC"
                                 "5",
                                 U"\u20AC5"},
                      DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                      DecodeCase{"TruncatedAtTheEnd", "a\xE2\x82", std::u32string{U'a', R, R}},
                      DecodeCase{"StrayContinuation", "\x80z", std::u32string{R, U'z'}},
                      DecodeCase{"Overlong", "\xC0\xAF", std::u32string{R, R}},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", std::u32string{R, R, R}},
                      DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", std::u32string{R, R, R, R}},
                      DecodeCase{"Empty", "", U""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
