// Rounding, normalising and comparison helpers.
#include "engine/util/Numbers.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Engine {

namespace {
// Rounds and compares numbers through plain helpers that hold no state. The double, float, int and
// decimal-digit roundings all go through this template, which splits the value into its floor and
// the fraction above it and consults parity only on an exact half. Infinities and NaN pass through
// unchanged, so callers that need a finite result deal with them.
template <class F> F RoundTiesToEven(F value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const F lower = std::floor(value);
    const F fraction = value - lower; // exact: both share an exponent range
    if (fraction > F(0.5)) {
        return lower + F(1);
    }
    if (fraction < F(0.5)) {
        return lower;
    }
    // The floor is kept when even, otherwise the next integer up is: 2.5 gives 2, 3.5 gives 4, and
    // -2.5 has floor -3, so it gives -2.
    return std::fmod(lower, F(2)) == F(0) ? lower : lower + F(1);
}
} // namespace

double Numbers::RoundHalfToEven(double value) {
    return RoundTiesToEven(value);
}

float Numbers::RoundHalfToEven(float value) {
    return RoundTiesToEven(value);
}

int Numbers::RoundToInt(float value) {
    const float rounded = RoundTiesToEven(value);
    // NaN fails both range checks below and would reach the cast, which is undefined for it.
    if (std::isnan(rounded)) {
        return 0;
    }
    // 2^31 is exact in float; anything at or past it saturates.
    if (rounded >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    // Strictly less, because -2^31 itself fits in an int.
    if (rounded < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

double Numbers::RoundToDecimals(double value, int digits) {
    static constexpr std::array<double, 16> kPowers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15) {
        Log::Error("Numbers::RoundToDecimals: " + std::to_string(digits) +
                   " digits is outside 0..15; clamped");
        // The clamp also keeps the table index below in bounds.
        digits = std::clamp(digits, 0, 15);
    }
    // Past 2^52 every double is already an integer, and scaling would only lose precision.
    if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) {
        return value;
    }
    const double power = kPowers[static_cast<size_t>(digits)];
    const double scaled = value * power;
    if (std::fabs(scaled) >= 4503599627370496.0) {
        return value;
    }
    // For 0.125 and two digits, 12.5 is a tie that goes to 12, giving 0.12.
    return RoundTiesToEven(scaled) / power;
}

glm::vec3 Numbers::SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    // A NaN length fails the comparison as well, so it gives the zero vector.
    return length > kNormalizeEpsilon ? v / length : glm::vec3(0.0f);
}

glm::vec2 Numbers::SafeNormalize(const glm::vec2& v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : glm::vec2(0.0f);
}

bool Numbers::Approximately(float a, float b) {
    // The comparison is strict, so the denormal term is what makes two zeros equal; without it the
    // test would be 0 < 0. A NaN on either side gives false.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), SmallestPositiveFloat * 8.0f);
}

} // namespace Engine
