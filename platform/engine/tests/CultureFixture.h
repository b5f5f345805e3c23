// A test that changes the current culture: quiet captured log, and en-US before and after each case.
#pragma once

#include "engine/core/Log.h"
#include "engine/util/Culture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

class CultureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
        Culture::SetCurrent("en-US");
    }
    void TearDown() override { Culture::SetCurrent("en-US"); }

    [[nodiscard]] static const Culture& Named(const char* name) { return *Culture::Find(name); }
};

} // namespace Engine::Testing
