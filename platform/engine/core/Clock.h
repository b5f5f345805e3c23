// Frame clocks: the app's loop reads the real clock; tests, screenshots and --frames runs step a
// virtual clock by a fixed frame time.
#pragma once

#include <chrono>

namespace Engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since an arbitrary origin.
    [[nodiscard]] virtual double Now() const = 0;
    // Called once before each frame; a virtual clock moves on by its frame time here.
    virtual void BeginFrame() {}
};

class RealClock final : public FrameClock {
public:
    [[nodiscard]] double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin = std::chrono::steady_clock::now();
};

class VirtualClock final : public FrameClock {
public:
    explicit VirtualClock(double frameTime = 1.0 / 60.0) : _frameTime(frameTime) {}
    [[nodiscard]] double Now() const override { return _now; }
    void BeginFrame() override { _now += _frameTime; }
    // Moves the clock without a frame, as a stall or a background gap would.
    void Advance(double seconds) { _now += seconds; }
    void SetFrameTime(double seconds) { _frameTime = seconds; }
    [[nodiscard]] double FrameTime() const { return _frameTime; }

private:
    double _now = 0.0;
    double _frameTime;
};

} // namespace Engine
