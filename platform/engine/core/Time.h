// Frame time as components read it. Scaled time stops at time scale 0; real time goes on.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // Scaled seconds since start.
    [[nodiscard]] static double TimeSinceStart();
    // Real seconds since start.
    [[nodiscard]] static double UnscaledTime();
    [[nodiscard]] static double RealtimeSinceStartup() { return UnscaledTime(); }
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    [[nodiscard]] static float MaximumDeltaTime();
    [[nodiscard]] static std::uint64_t FrameCount();
    // True while fixed steps run (FixedUpdate and physics read the fixed step as their frame time).
    [[nodiscard]] static bool InFixedStep();
};

} // namespace Engine
