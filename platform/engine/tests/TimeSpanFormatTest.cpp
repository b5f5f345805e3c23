// Time-span text with the standard ("c", "g", "G") and custom formats, and formats it refuses.
#include "engine/util/Format.h"
#include "engine/util/TimeSpan.h"

#include "engine/core/Log.h"
#include "engine/tests/CultureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using TimeSpanFormatTest = Testing::CultureFixture;

// Formats three spans with standard and custom patterns and compares the text, then feeds in
// patterns that must be refused. Format uses the current culture and FormatWith a given one, which
// changes the decimal separator of "g" and "G" but not of "c". The captured log is the second
// result: it must stay empty for supported patterns and hold one error for each refused one.
TEST_F(TimeSpanFormatTest, StandardAndCustomFormats) {
    const TimeSpan span(1, 2, 3, 4, 500); // 1 d 2 h 3 min 4.5 s
    const TimeSpan evening(0, 18, 30, 0);
    const TimeSpan back = -span;
    const Culture& de = Named("de-DE");
    const Culture& fr = Named("fr-FR");
    struct Row {
        const char* name;
        std::string text;
        const char* expected;
    };
    // A backslash, doubled in C++ source, makes the next character literal, and "%" lets one
    // letter stand as a custom pattern. "FFF" drops trailing zeros: 500 ms gives "5", while a zero
    // fraction gives no digits and leaves the escaped point, hence "00.".
    const Row rows[] = {
        {"c", Format("{0:c}", span), "1.02:03:04.5000000"},
        {"none", Format("{0}", span), "1.02:03:04.5000000"},
        {"t is c", Format("{0:t}", span), "1.02:03:04.5000000"},
        {"g", Format("{0:g}", span), "1:2:03:04.5"},
        {"G", Format("{0:G}", span), "1:02:03:04.5000000"},
        {"g without days or fraction", Format("{0:g}", evening), "18:30:00"},
        {"G always has days and fraction", Format("{0:G}", evening), "0:18:30:00.0000000"},
        {"g in fr-FR", FormatWith(fr, "{0:g}", span), "1:2:03:04,5"},
        {"G in de-DE", FormatWith(de, "{0:G}", span), "1:02:03:04,5000000"},
        {"c ignores the culture", FormatWith(de, "{0:c}", span), "1.02:03:04.5000000"},
        {"negative c", Format("{0:c}", back), "-1.02:03:04.5000000"},
        {"negative g", Format("{0:g}", back), "-1:2:03:04.5"},
        {"hh:mm:ss", Format("{0:hh\\:mm\\:ss}", span), "02:03:04"},
        {"mm:ss", Format("{0:mm\\:ss}", span), "03:04"},
        {"days and hours", Format("{0:d\\.hh\\:mm}", span), "1.02:03"},
        {"padded days", Format("{0:ddd}", span), "001"},
        {"lone letter", Format("{0:%h}", span), "2"},
        {"fraction digits", Format("{0:ss\\.fff}", span), "04.500"},
        {"fraction without zeros", Format("{0:ss\\.FFF}", span), "04.5"},
        {"zero fraction left out", Format("{0:ss\\.FFF}", evening), "00."},
        {"quoted literal", Format("{0:'after 'm' min'}", span), "after 3 min"},
        {"custom writes no sign", Format("{0:hh\\:mm}", back), "02:03"},
        {"member function", span.ToString("hh\\:mm", de), "02:03"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.text, row.expected) << row.name;
    EXPECT_TRUE(Log::Captured().empty());
}

// A refused pattern does not fail the call: the text falls back to the "c" form.
TEST_F(TimeSpanFormatTest, AFormatItDoesNotSupportIsNamedInOneError) {
    const TimeSpan span(1, 2, 3, 4, 500);
    // Among these are an unescaped colon and space, a lone "h" without "%", a quote left open,
    // eight fraction digits where seven is the most, and a backslash or "%" with nothing after it.
    for (const char* format : {"hh:mm", "hhh", "h", "x", "mm ss", "'open", "ffffffff", "ss\\", "%", "%:"}) {
        // Cleared each round, so the count of one belongs to this pattern alone.
        Log::ClearCaptured();
        EXPECT_EQ(span.ToString(format, Culture::Current()), "1.02:03:04.5000000") << format;
        // Has to stop on failure, because front() below needs an entry.
        ASSERT_EQ(Log::Captured().size(), 1u) << format;
        EXPECT_NE(Log::Captured().front().text.find("'" + std::string(format) + "'"), std::string::npos)
            << Log::Captured().front().text;
    }
}

} // namespace
} // namespace Engine
