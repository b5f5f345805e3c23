/*
 * Reads and writes the current runtime's _time, so a value set by one component holds for all of
 * them.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

// Code shared by Update and FixedUpdate can call this in both and get the step that applies.
float Time::DeltaTime() {
    const auto& t = Runtime::Current()._time;
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Runtime::Current()._time.unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return Runtime::Current()._time.time;
}
double Time::UnscaledTime() {
    return Runtime::Current()._time.unscaledTime;
}
float Time::TimeScale() {
    return Runtime::Current()._time.timeScale;
}
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) {
    Runtime::Current()._time.timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return Runtime::Current()._time.fixedDeltaTime;
}
// A step of zero or less is ignored and the old one stays.
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f)
        Runtime::Current()._time.fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() {
    return Runtime::Current()._time.maximumDeltaTime;
}
std::uint64_t Time::FrameCount() {
    return Runtime::Current()._time.frameCount;
}
bool Time::InFixedStep() {
    return Runtime::Current()._time.inFixedStep;
}

} // namespace Engine
