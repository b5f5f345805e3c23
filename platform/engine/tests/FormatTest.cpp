// Composite formatting: placeholders, number codes, cultures, argument kinds and malformed formats.
#include "engine/util/Format.h"

#include "engine/core/Log.h"
#include "engine/tests/CultureFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Engine {
namespace {

// Values without an entry, such as 5, are used below to see the number printed instead of a name.
enum class Phase { Menu = 0, Gameplay = 2 };
// Must stay in the namespace of Phase, where argument-dependent lookup finds it for Format and
// ToText.
constexpr auto EnumEntries(Phase) {
    return std::array{std::pair{Phase::Menu, std::string_view{"Menu"}},
                      std::pair{Phase::Gameplay, std::string_view{"Gameplay"}}};
}
// Without a table its value prints as the number 7.
enum class Unnamed { A = 7 };

// Stands for any type that Format can print only through its ToString member.
struct Seat {
    int row = 3;
    [[nodiscard]] std::string ToString() const { return "Seat " + std::to_string(row); }
};

using FormatTest = Testing::CultureFixture;

struct NumberCase {
    const char* name;
    std::string text;
    const char* expected;
};

TEST_F(FormatTest, NumbersInEnUs) {
    // Ties round away from zero: 2.5 gives 3 and -2.5 gives -3. The tie inputs 0.125 and 0.25 are
    // exact in binary, so they are real ties. A result that rounds to zero loses its sign, as -0.4
    // does, and a carry may add a digit, as 9.999 to "10.00" does. Without a code, a double shows
    // up to 15 significant digits and a float up to 7. The 64-bit limits keep every digit, which a
    // conversion to double would lose.
    const NumberCase cases[] = {
        {"pad two digits", Format("{0:00}", 5), "05"},
        {"pad keeps longer", Format("{0:00}", 123), "123"},
        {"pad negative", Format("{0:00}", -5), "-05"},
        {"integer tie away from zero", Format("{0:0}", 2.5), "3"},
        {"integer tie odd", Format("{0:0}", 3.5), "4"},
        {"integer from negative tie", Format("{0:0}", -2.5), "-3"},
        {"negative rounds to zero", Format("{0:0}", -0.4), "0"},
        {"fixed decimals", Format("{0:0.00}", 3.14159), "3.14"},
        {"fixed decimal tie", Format("{0:0.00}", 0.125), "0.13"},
        {"fixed pads zeros", Format("{0:0.00}", 2), "2.00"},
        {"rounding carries", Format("{0:0.00}", 9.999), "10.00"},
        {"optional digits", Format("{0:0.##}", 1.5), "1.5"},
        {"grouped", Format("{0:#,##0}", 1234567), "1,234,567"},
        {"percent", Format("{0:0%}", 0.25), "25%"},
        {"literal suffix", Format("{0:0' s'}", 12), "12 s"},
        {"general tenth", Format("{0}", 0.1), "0.1"},
        {"general big", Format("{0}", 1e20), "1E+20"},
        {"general small", Format("{0}", 0.00001), "1E-05"},
        {"general just fixed", Format("{0}", 0.0001), "0.0001"},
        {"general mixed", Format("{0}", 12345.678), "12345.678"},
        {"general 15 digits", Format("{0}", 0.1 + 0.2), "0.3"},
        {"general 1e15", Format("{0}", 1e15), "1E+15"},
        {"general negative zero", Format("{0}", -0.0), "0"},
        {"float 7 digits", Format("{0}", 0.1f), "0.1"},
        {"float third", Format("{0}", 1.0f / 3.0f), "0.3333333"},
        {"int64 max", Format("{0}", std::numeric_limits<int64_t>::max()), "9223372036854775807"},
        {"int64 min", Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {"uint64 max", Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {"F default", Format("{0:F}", 2.0), "2.00"},
        {"F1", Format("{0:F1}", 0.25), "0.3"},
        {"N0", Format("{0:N0}", 1234567.5), "1,234,568"},
        {"D4", Format("{0:D4}", 42), "0042"},
        {"R shortest", Format("{0:R}", 0.1 + 0.2), "0.30000000000000004"},
        {"NaN", Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {"infinity", Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
    // Errors in a format are logged instead of thrown, so this shows that no row took an error
    // path.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(FormatTest, CommaDecimalCulture) {
    // Format without a culture argument follows the current culture, so everything below depends
    // on this call; if it fails, the test stops.
    ASSERT_TRUE(Culture::SetCurrent("de-DE"));
    EXPECT_EQ(Format("{0}", 12345.678), "12345,678");
    EXPECT_EQ(Format("{0:0.00}", 0.5), "0,50");
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1.234,50");
    // The culture's separator also applies in the mantissa of scientific form, and the exponent is
    // padded to two digits.
    EXPECT_EQ(Format("{0}", 1.5e-7), "1,5E-07");
    EXPECT_EQ(Format("{0}", 7), "7");
    // Stored text must not follow the player's culture.
    EXPECT_EQ(FormatInvariant("{0}", 12345.678), "12345.678");
}

TEST_F(FormatTest, PlaceholdersAndEscapes) {
    EXPECT_EQ(Format("{1} then {0}, {1} again", "a", "b"), "b then a, b again");
    // Doubled braces are taken first as literal braces, so the 0 between them is plain text and
    // not a placeholder.
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format("}}{{"), "}{");
    // A positive width aligns to the right and a negative one to the left.
    EXPECT_EQ(Format("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
    // The number code runs before the padding: 2.25 becomes "2.3", three characters, and three
    // spaces fill the width of six.
    EXPECT_EQ(Format("[{0,6:0.0}]", 2.25), "[   2.3]");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST_F(FormatTest, ArgumentKinds) {
    const std::string owned = "owned";
    const std::string_view view = "view";
    // A null C string prints as empty text.
    const char* null = nullptr;
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", owned, view, "literal", null), "owned|view|literal|");
    EXPECT_EQ(Format("{0}", 'x'), "x");
    // uint8_t is a character type in C++, yet it has to print as a number; only char prints as a
    // character, as on the line above.
    EXPECT_EQ(Format("{0}", static_cast<uint8_t>(200)), "200");
    EXPECT_EQ(Format("{0} {1}", Phase::Gameplay, static_cast<Phase>(5)), "Gameplay 5");
    EXPECT_EQ(Format("{0}", Unnamed::A), "7");
    EXPECT_EQ(Format("{0}", Seat{}), "Seat 3");
    EXPECT_EQ(Format("{0}", DateTime::FromParts(2026, 12, 25, 15, 4, 5)), "12/25/2026 3:04:05 PM");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime::FromParts(2026, 12, 25)), "2026-12-25");
    EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");
}

// A format that cannot be parsed comes back unchanged as the whole result, with an error in the
// log. Only argument 0 is passed, which is why {1} counts as missing.
TEST_F(FormatTest, MalformedFormatsAreLoggedAndKept) {
    struct Case {
        const char* name;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"missing argument", "a {1} b", "a {1} b"},
        {"not a number", "a {x} b", "a {x} b"},
        {"unclosed", "a {0", "a {0"},
        {"lone close", "a } b", "a } b"},
        {"bad alignment", "{0,}", "{0,}"},
    };
    for (const auto& c : cases) {
        // Without this, the message logged for an earlier row would satisfy the check for a later
        // one.
        Log::ClearCaptured();
        EXPECT_EQ(Format(c.format, 1), c.expected) << c.name;
        EXPECT_TRUE(Log::Contains("Format:", LogLevel::Error)) << c.name;
    }
}

TEST_F(FormatTest, UnsuitableCodeFallsBackToGeneral) {
    // "D" is for integers only. The value is still shown, in general form, so a wrong code costs
    // the layout and not the number.
    EXPECT_EQ(Format("{0:D2}", 1.5), "1.5");
    EXPECT_TRUE(Log::Contains("does not apply", LogLevel::Error));
}

TEST_F(FormatTest, ToTextMatchesPlaceholder) {
    // ToText takes the bare code, without braces or an index.
    EXPECT_EQ(ToText(0.5, "0.0", Culture::Invariant()), "0.5");
    EXPECT_EQ(ToText(Phase::Menu), "Menu");
}

} // namespace
} // namespace Engine
