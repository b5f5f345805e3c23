// Bounded draws from RandomState.
#include "engine/util/RandomState.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int RandomState::Range(int min, int max) {
    if (min >= max) {
        return min;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift with rejection of the few low products that would favour some results.
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0U - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32U));
}

float RandomState::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt32() >> 8U) / 16777215.0f;
}

float RandomState::Range(float min, float max) {
    const float t = Value();
    if (std::isnan(min) || std::isnan(max)) {
        return min;
    }
    const float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

} // namespace Engine
