// A small seedable random generator (PCG32) whose sequence is the same on every compiler and library,
// which the standard distributions do not promise. Copy it to save and later replay a sequence.
#pragma once

#include <cstdint>

namespace Engine {

class RandomState {
public:
    constexpr RandomState() : RandomState(0) {}
    constexpr explicit RandomState(uint32_t seed) {
        _state = 0;
        Step();
        _state += 0x853c49e6748fea9bULL + seed;
        Step();
    }

    [[nodiscard]] constexpr uint32_t NextUInt32() {
        const uint64_t old = _state;
        Step();
        const auto xorShifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<uint32_t>(old >> 59U);
        return (xorShifted >> rotation) | (xorShifted << ((0U - rotation) & 31U));
    }

    // [min, max); min >= max gives min. Unbiased over the whole span.
    [[nodiscard]] int Range(int min, int max);
    // [min, max], both ends included; the ends may come in either order.
    [[nodiscard]] float Range(float min, float max);
    // [0, 1], both ends included.
    [[nodiscard]] float Value();

    [[nodiscard]] constexpr bool operator==(const RandomState&) const = default;

private:
    constexpr void Step() { _state = _state * 6364136223846793005ULL + kIncrement; }

    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t _state = 0;
};

} // namespace Engine
