// Test fixture: a fresh engine with a virtual clock and a fixed frame time, seeded random and a
// captured, quiet log, and a key-value store in memory. Modules derive their fixtures from it.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine::Testing {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60.0;

    void SetUp() override {
        Log::SetEcho(false);
        Log::SetEnabled(true);
        Log::ClearCaptured();
        Random::Seed(20261225u);
        Runtime::Options options;
        options.virtualClock = true;
        options.frameTime = kFrameTime;
        Prefs::Install(KeyValueStore::OpenInMemory());
        runtime = std::make_unique<Runtime>(options);
    }

    void TearDown() override {
        runtime.reset();
        Prefs::Uninstall();
        Log::ClearCaptured();
    }

    void Frames(int n) { runtime->StepFrames(n); }
    void Seconds(double s) { runtime->StepSeconds(s); }
    [[nodiscard]] VirtualClock& Clock() { return *runtime->Virtual(); }
    [[nodiscard]] static bool Logged(std::string_view fragment, LogLevel level = LogLevel::Error) {
        return Log::Contains(fragment, level);
    }
    // Every error line captured so far, one per line: empty when nothing went wrong.
    [[nodiscard]] static std::string ErrorLines() {
        std::string lines;
        for (const LogEntry& entry : Log::Captured())
            if (entry.level == LogLevel::Error)
                lines += entry.text + "\n";
        return lines;
    }

    std::unique_ptr<Runtime> runtime;
};

} // namespace Engine::Testing
