// The engine-wide random source. Seeded from the machine at start; tests and replays call Seed.
// Main thread only: anything drawing on another thread should own a RandomState.
#pragma once

#include "engine/util/RandomState.h"

#include <cstdint>

namespace Engine {

class Random {
public:
    static void Seed(uint32_t seed);

    // [min, max); min >= max gives min.
    [[nodiscard]] static int Range(int min, int max);
    // [min, max], both ends included.
    [[nodiscard]] static float Range(float min, float max);
    // [0, 1], both ends included.
    [[nodiscard]] static float Value();

    [[nodiscard]] static RandomState State();
    static void SetState(const RandomState& state);
};

} // namespace Engine
