// Rounding ties to even, saturating sums, safe normalising and approximate comparison.
#include "engine/util/Numbers.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(NumbersTest, SmallestPositiveFloatIsDenormal) {
    EXPECT_GT(Numbers::SmallestPositiveFloat, 0.0f);
    EXPECT_LT(Numbers::SmallestPositiveFloat, std::numeric_limits<float>::min());
    // Half of the smallest float lies midway between it and 0, and the tie goes to the even
    // neighbour, 0.
    EXPECT_EQ(Numbers::SmallestPositiveFloat / 2.0f, 0.0f);
}

TEST(NumbersTest, RoundHalfToEvenTable) {
    struct Case {
        double value, expected;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2, while 2.4999 and 2.5001 are no
    // ties and go to the nearest whole number.
    const Case cases[] = {
        {0.5, 0.0},   {1.5, 2.0},    {2.5, 2.0},
        {3.5, 4.0},   {-0.5, -0.0},  {-1.5, -2.0},
        {-2.5, -2.0}, {2.4999, 2.0}, {2.5001, 3.0},
        {-2.6, -3.0}, {7.0, 7.0},    {4503599627370497.0, 4503599627370497.0}, // past 2^52: already whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Numbers::RoundHalfToEven(c.value), c.expected) << c.value;
    }
    // NaN equals nothing, itself included, so it cannot be a row in the table.
    EXPECT_TRUE(std::isnan(Numbers::RoundHalfToEven(std::nan(""))));
    EXPECT_EQ(Numbers::RoundHalfToEven(2.5f), 2.0f);
}

TEST(NumbersTest, RoundingIgnoresTheRoundingMode) {
    // The rounding mode belongs to the thread's floating-point state. Results are stored and the
    // old mode restored before the checks, so neither they nor later tests run with FE_UPWARD,
    // under which a mode-dependent rounding would turn 2.5 into 3 and -3.5 into -3.
    const int previous = std::fegetround();
    std::fesetround(FE_UPWARD);
    const double down = Numbers::RoundHalfToEven(2.5);
    const double negative = Numbers::RoundHalfToEven(-3.5);
    std::fesetround(previous);
    EXPECT_EQ(down, 2.0);
    EXPECT_EQ(negative, -4.0);
}

TEST(NumbersTest, RoundToIntAndDecimals) {
    EXPECT_EQ(Numbers::RoundToInt(2.5f), 2);
    EXPECT_EQ(Numbers::RoundToInt(-3.5f), -4);
    // Out-of-range input is clamped and NaN becomes 0; a plain cast would be undefined behaviour
    // for both.
    EXPECT_EQ(Numbers::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Numbers::RoundToInt(std::nanf("")), 0);
    // 1.25 is exact in binary, so this is a true tie: 12.5 goes to the even 12, giving 1.2.
    // Likewise -0.125 gives -12.5, then -12 and -0.12.
    EXPECT_EQ(Numbers::RoundToDecimals(1.25, 1), 1.2);
    EXPECT_EQ(Numbers::RoundToDecimals(1.35, 1), 1.4);
    EXPECT_EQ(Numbers::RoundToDecimals(-0.125, 2), -0.12);
    EXPECT_EQ(Numbers::RoundToDecimals(123.456, 0), 123.0);
    // A double this large has no fractional digits, so it must come back unchanged.
    EXPECT_EQ(Numbers::RoundToDecimals(1e300, 2), 1e300);

    Log::SetEcho(false);
    Log::ClearCaptured();
    // A negative digit count is logged as an error, and the value is still rounded to a whole
    // number.
    EXPECT_EQ(Numbers::RoundToDecimals(1.5, -1), 2.0);
    EXPECT_TRUE(Log::Contains("outside 0..15", LogLevel::Error));
}

TEST(NumbersTest, SaturatingAddEdges) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        int32_t a, b, expected;
    };
    const Case cases[] = {
        {"plain", 2, 3, 5},
        {"to the max", max - 1, 1, max},
        {"past the max", max, 1, max},
        {"max plus max", max, max, max},
        {"to the min", min + 1, -1, min},
        {"past the min", min, -1, min},
        {"min plus min", min, min, min},
        {"opposite ends", max, min, -1},
    };
    // Operands of opposite sign cannot overflow, so max plus min is the plain sum, -1.
    for (const auto& c : cases) {
        EXPECT_EQ(Numbers::SaturatingAdd(c.a, c.b), c.expected) << c.name;
    }
    // Evaluated at compile time, where signed overflow is an error, so the sum must be clamped
    // without ever overflowing int32_t.
    static_assert(Numbers::SaturatingAdd(max, 1) == max);
}

TEST(NumbersTest, SafeNormalize) {
    EXPECT_EQ(Numbers::SafeNormalize(glm::vec3(0.0f)), glm::vec3(0.0f));
    // Not only the exact zero vector counts as having no direction; a length of 1e-7 gives zero
    // too.
    EXPECT_EQ(Numbers::SafeNormalize(glm::vec3(1e-7f, 0.0f, 0.0f)), glm::vec3(0.0f));
    EXPECT_EQ(Numbers::SafeNormalize(glm::vec3(0.0f, 3.0f, 0.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 diagonal = Numbers::SafeNormalize(glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(glm::length(diagonal), 1.0f);
    EXPECT_EQ(Numbers::SafeNormalize(glm::vec2(0.0f)), glm::vec2(0.0f));
}

TEST(NumbersTest, Approximately) {
    // The tolerance grows with the values: 0.5 apart passes at a million, while 0.0001 apart fails
    // at 1. Next to 0 it is tiny, so the smallest float passes but 1e-30 does not.
    EXPECT_TRUE(Numbers::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Numbers::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Numbers::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Numbers::Approximately(0.0f, Numbers::SmallestPositiveFloat));
    EXPECT_FALSE(Numbers::Approximately(0.0f, 1e-30f));
}

} // namespace
} // namespace Engine
