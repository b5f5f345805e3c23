// Number rules the game relies on that the C++ defaults get differently: the smallest positive float
// is the denormal one, ties round to even (std::round rounds them away from zero), normalising a zero
// vector gives zero, and 32-bit sums that would pass the limits saturate.
#pragma once

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace Engine {

class Numbers {
public:
    static constexpr float SmallestPositiveFloat = std::numeric_limits<float>::denorm_min();

    // Exact and independent of the floating-point environment's rounding mode.
    [[nodiscard]] static double RoundHalfToEven(double value);
    [[nodiscard]] static float RoundHalfToEven(float value);
    // Ties to even, clamped to the int range.
    [[nodiscard]] static int RoundToInt(float value);
    // Scales by 10^digits, rounds ties to even, scales back; digits outside 0..15 clamp with a logged error.
    [[nodiscard]] static double RoundToDecimals(double value, int digits);

    [[nodiscard]] static constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
        const int64_t sum = static_cast<int64_t>(a) + b;
        if (sum > std::numeric_limits<int32_t>::max()) {
            return std::numeric_limits<int32_t>::max();
        }
        if (sum < std::numeric_limits<int32_t>::min()) {
            return std::numeric_limits<int32_t>::min();
        }
        return static_cast<int32_t>(sum);
    }

    // Vectors shorter than 1e-5 (zero included) give the zero vector instead of NaNs.
    [[nodiscard]] static glm::vec3 SafeNormalize(const glm::vec3& v);
    [[nodiscard]] static glm::vec2 SafeNormalize(const glm::vec2& v);

    // Equal within a millionth of the larger magnitude, or within a few denormals near zero.
    [[nodiscard]] static bool Approximately(float a, float b);

    static constexpr float kNormalizeEpsilon = 1e-5f;
};

} // namespace Engine
