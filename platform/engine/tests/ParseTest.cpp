// Strict text readers: booleans, integers and floating-point numbers.
#include "engine/util/Parse.h"

#include "engine/util/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(ParseTest, BoolTable) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // Whitespace around the word and letter case are ignored. Digits, inner spaces and trailing
    // letters are refused.
    const Case cases[] = {
        {" TRUE ", true},    {"false", false},        {"tRuE", true},          {"\tFalse\n", false},
        {"", std::nullopt},  {"   ", std::nullopt},   {"yes", std::nullopt},   {"1", std::nullopt},
        {"0", std::nullopt}, {"truex", std::nullopt}, {"t rue", std::nullopt},
    };
    for (const auto& c : cases) {
        const ParseResult<bool> result = ParseBool(c.text);
        EXPECT_EQ(result.value, c.expected) << '"' << c.text << '"';
        // Value and error exclude each other: the error is empty exactly when there is a value.
        EXPECT_EQ(result.error.empty(), c.expected.has_value()) << '"' << c.text << '"';
    }
}

TEST(ParseTest, BoolFailureMessageQuotesTheText) {
    EXPECT_EQ(ParseBool("").error, "String '' was not recognized as a valid Boolean.");
    // The message quotes the text as given, with its leading space, not the trimmed form.
    EXPECT_EQ(ParseBool(" yes").error, "String ' yes' was not recognized as a valid Boolean.");
}

TEST(ParseTest, BoolOrThrow) {
    EXPECT_TRUE(ParseBoolOrThrow(" True"));
    try {
        (void)ParseBoolOrThrow("1");
        // Reached only if nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "expected FormatError";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "String '1' was not recognized as a valid Boolean.");
    }
}

TEST(ParseTest, IntTable) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // Both ends of the 32-bit range are accepted and one past the top is refused. Digit grouping
    // and a decimal point are refused as well, even in "1.0".
    const Case cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt(c.text, Culture::Invariant()).value, c.expected) << '"' << c.text << '"';
    }
    // The table sees only a missing value; these two tell the reasons apart, a number out of range
    // and text that is no number.
    EXPECT_EQ(ParseInt("2147483648").error, "Value was either too large or too small for an Int32.");
    EXPECT_EQ(ParseInt("x").error, "Input string was not in a correct format.");
}

TEST(ParseTest, DoubleFollowsCulture) {
    const Culture& de = *Culture::Find("de-DE");
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(ParseDouble("12345.678", invariant).value, 12345.678);
    EXPECT_EQ(ParseDouble("12345,678", de).value, 12345.678);
    // In German the point groups digits and the comma starts the fraction, so this reads as
    // 1234.5.
    EXPECT_EQ(ParseDouble("1.234,5", de).value, 1234.5);
    EXPECT_EQ(ParseDouble("-1.5e3", invariant).value, -1500.0);
    EXPECT_EQ(ParseDouble(".5", invariant).value, 0.5);
    // Too small for a double becomes 0 and is no failure, whereas a value too large is refused, as
    // 1e39 is below: it would fit a double but exceeds the float maximum of about 3.4e38.
    EXPECT_EQ(ParseDouble("1e-400", invariant).value, 0.0);
    // NaN never compares equal, so the value is taken out and tested with isnan.
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN", invariant).value));
    EXPECT_EQ(ParseDouble("-Infinity", invariant).value, -HUGE_VAL);
    EXPECT_FALSE(ParseDouble("", invariant));
    EXPECT_FALSE(ParseDouble("1.5.2", invariant));
    EXPECT_FALSE(ParseDouble("1e", invariant));
    EXPECT_FALSE(ParseDouble("1,", invariant));
    EXPECT_FALSE(ParseFloat("1e39", invariant));
    // The expected value is the float nearest to 0.1, not the double 0.1 cut down later.
    EXPECT_EQ(ParseFloat("0.1", invariant).value, 0.1f);
}

} // namespace
} // namespace Engine
