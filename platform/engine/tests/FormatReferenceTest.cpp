// Number, date and number-reading rules checked against the standard format semantics: "G" with more
// than the default digits and "R"; the culture's separators and names in custom date patterns; the
// group separators fr-FR text is written with elsewhere.
#include "engine/util/DateTime.h"
#include "engine/util/Format.h"
#include "engine/util/Parse.h"

#include "engine/core/Log.h"
#include "engine/tests/CultureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using FormatReferenceTest = Testing::CultureFixture;

// One check on finished text. The row owns its string, so the formatting has already run while the
// table was being built, before the loop compares anything.
struct TextRow {
    const char* name;
    std::string text;
    const char* expected;
};

TEST_F(FormatReferenceTest, GeneralPrecisionAboveTheDefaultIsHonoured) {
    const Culture& de = Named("de-DE");
    // The precision counts significant digits, and trailing zeros are dropped. The sum 0.1 + 0.2
    // is 0.3000000000000000444..., so 17 digits end in 4, while 16 digits are all zeros after the
    // 3 and leave "0.3". The precision also sets where scientific form begins: 1e16 has exponent
    // 16, below 17, and stays fixed, but 1e17 reaches 17 and becomes "1E+17". Requests above what
    // the type needs are capped at 17 for double and 9 for float.
    const TextRow rows[] = {
        {"G17 keeps the 17th digit", Format("{0:G17}", 0.1 + 0.2), "0.30000000000000004"},
        {"G17 of a tenth", Format("{0:G17}", 0.1), "0.10000000000000001"},
        {"G17 of a third", Format("{0:G17}", 1.0 / 3.0), "0.33333333333333331"},
        {"G17 negative", Format("{0:G17}", -2.0 / 3.0), "-0.66666666666666663"},
        {"G17 large", Format("{0:G17}", 123456789.12345678), "123456789.12345678"},
        {"G17 fixed below the precision", Format("{0:G17}", 1e16), "10000000000000000"},
        {"G17 scientific at the precision", Format("{0:G17}", 1e17), "1E+17"},
        {"G17 small", Format("{0:G17}", 2.5e-5), "2.5000000000000001E-05"},
        {"G16 drops the 17th digit", Format("{0:G16}", 0.1 + 0.2), "0.3"},
        {"above 17 gives 17", Format("{0:G20}", 0.1 + 0.2), "0.30000000000000004"},
        {"G17 in de-DE", FormatWith(de, "{0:G17}", 0.1 + 0.2), "0,30000000000000004"},
        {"float G9", Format("{0:G9}", 0.1f), "0.100000001"},
        {"float G9 of a third", Format("{0:G9}", 1.0f / 3.0f), "0.333333343"},
        {"float G9 of pi", Format("{0:G9}", 3.14159274f), "3.14159274"},
        {"float G8", Format("{0:G8}", 0.1f), "0.1"},
        {"float above 9 gives 9", Format("{0:G12}", 0.1f), "0.100000001"},
        {"R of a sum", Format("{0:R}", 0.1 + 0.2), "0.30000000000000004"},
        {"R of a third", Format("{0:R}", 1.0 / 3.0), "0.3333333333333333"},
        {"R large", Format("{0:R}", 1.2345678901234568e17), "1.2345678901234568E+17"},
        {"R smallest double", Format("{0:R}", 5e-324), "5E-324"},
        {"float R", Format("{0:R}", 1.0f / 3.0f), "0.33333334"},
        {"default stays at 15", Format("{0}", 0.1 + 0.2), "0.3"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(row.text, row.expected) << row.name;

    // "R" and "G17" read back as the very same double.
    for (const double value : {0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 123456.789e200, 5e-324}) {
        // Writing and reading both use the invariant culture, so the decimal separator agrees at
        // both ends whatever culture is current.
        for (const char* format : {"{0:R}", "{0:G17}"}) {
            const ParseResult<double> back =
                ParseDouble(FormatInvariant(format, value), Culture::Invariant());
            // Has to be fatal, because the next line dereferences the optional.
            ASSERT_TRUE(back.value) << format << " " << value;
            EXPECT_EQ(*back.value, value) << format;
        }
    }
    // A code that does not suit its argument logs an error and falls back to the general form, so
    // an empty log shows that each code above was really applied.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(FormatReferenceTest, CustomDatePatternsUseTheCulturesSeparatorsAndNames) {
    const DateTime christmas = DateTime::FromParts(2026, 12, 25, 15, 4, 5); // a Friday
    const DateTime september = DateTime::FromParts(2026, 9, 3);             // a Thursday
    const DateTime march = DateTime::FromParts(2026, 3, 1);                 // a Sunday
    const DateTime february = DateTime::FromParts(2026, 2, 3);              // a Tuesday
    const Culture& invariant = Culture::Invariant();
    const Culture& enUs = Named("en-US");
    const Culture& enGb = Named("en-GB");
    const Culture& de = Named("de-DE");
    const Culture& fr = Named("fr-FR");
    // An unescaped slash in a pattern stands for the culture's date separator, while the order of
    // the parts comes from the pattern: "MM/dd/yyyy" in de-DE gives 12.25.2026. A backslash or
    // single quotes make the slash literal. Short names bring their own full stop where the
    // culture has one, so "ddd, d. MMM" gives "So., 1. März": the first stop belongs to the name,
    // the second to the pattern, and März has none.
    const TextRow rows[] = {
        {"de date separator", christmas.ToString("MM/dd/yyyy", de), "12.25.2026"},
        {"de time separator", christmas.ToString("HH:mm:ss", de), "15:04:05"},
        {"fr date separator", christmas.ToString("dd/MM/yyyy", fr), "25/12/2026"},
        {"invariant keeps the slash", christmas.ToString("MM/dd/yyyy", invariant), "12/25/2026"},
        {"escaped slash", christmas.ToString("dd\\/MM", de), "25/12"},
        {"quoted slash", christmas.ToString("dd'/'MM", de), "25/12"},
        {"en-US names", christmas.ToString("dddd, MMMM d, yyyy", enUs), "Friday, December 25, 2026"},
        {"en-US short names", christmas.ToString("ddd MMM d", enUs), "Fri Dec 25"},
        {"en-US September", september.ToString("d MMM yyyy", enUs), "3 Sep 2026"},
        {"en-GB September", september.ToString("d MMM yyyy", enGb), "3 Sept 2026"},
        {"de names", christmas.ToString("dddd, d. MMMM yyyy", de), "Freitag, 25. Dezember 2026"},
        {"de short names", march.ToString("ddd, d. MMM", de), "So., 1. März"},
        {"de September", september.ToString("ddd d. MMM", de), "Do. 3. Sept."},
        {"fr names", christmas.ToString("dddd d MMMM yyyy", fr), "vendredi 25 décembre 2026"},
        {"fr short names", february.ToString("ddd d MMM", fr), "mar. 3 févr."},
        {"invariant names", christmas.ToString("dddd MMM", invariant), "Friday Dec"},
        // The cultures' own forms do not change.
        {"de general", christmas.ToString("G", de), "25.12.2026 15:04:05"},
        {"invariant general", christmas.ToString("G", invariant), "12/25/2026 15:04:05"},
        {"en-US general", christmas.ToString("G", enUs), "12/25/2026 3:04:05 PM"},
        {"sortable", christmas.ToString("s", de), "2026-12-25T15:04:05"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(row.text, row.expected) << row.name;

    // A custom pattern reads back what it wrote, in the culture it wrote it in.
    EXPECT_EQ(DateTime::ParseExact("12.25.2026 15:04", "MM/dd/yyyy HH:mm", de),
              DateTime::FromParts(2026, 12, 25, 15, 4));
    // Reading is as strict as writing: under de-DE the slash in the pattern matches only the full
    // stop, so text with real slashes is refused.
    EXPECT_EQ(DateTime::ParseExact("12/25/2026", "MM/dd/yyyy", de), std::nullopt);
    EXPECT_TRUE(Log::Captured().empty());
}

// Reading is wider than writing here: three kinds of space are accepted as group separators, and
// one of them is written.
TEST_F(FormatReferenceTest, FrenchNumbersReadEveryGroupSeparatorInUse) {
    const Culture& fr = Named("fr-FR");
    // An empty expected value means that the text must be refused, which lets one comparison cover
    // both outcomes.
    struct Row {
        const char* name;
        const char* text;
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"no-break space", "1\u00A0234,5", 1234.5},
        {"narrow no-break space", "1\u202F234,5", 1234.5},
        {"plain space", "1 234,5", 1234.5},
        {"millions, narrow", "-12\u202F345\u202F678,25", -12345678.25},
        {"mixed", "1\u00A0234\u202F567", 1234567.0},
        {"no groups", "1234,5", 1234.5},
        {"separator without a digit after", "1\u202F", std::nullopt},
        {"separator first", "\u202F234", std::nullopt},
        {"two separators", "1  234", std::nullopt},
        {"a point is no decimal separator", "1 234.5", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ParseDouble(row.text, fr).value, row.expected) << row.name;
    // Other cultures do not take spaces, and fr-FR still writes the no-break space.
    EXPECT_EQ(ParseDouble("1 234.5", Culture::Invariant()).value, std::nullopt);
    // Both groups are joined by U+00A0, although U+202F is also accepted on reading.
    EXPECT_EQ(FormatWith(fr, "{0:N2}", 1234567.5), "1\u00A0234\u00A0567,50");
}

} // namespace
} // namespace Engine
