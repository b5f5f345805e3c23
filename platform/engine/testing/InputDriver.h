// InputDriver: test-side pointer and keyboard. Each call feeds the input state, so it shows in the next
// frame; the stepping helpers run the frames themselves. World points go through Camera::Main().
#pragma once

#include "engine/core/Runtime.h"
#include "engine/world/Camera.h"
#include "engine/world/Input.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Engine::Testing {

class InputDriver {
public:
    static void PressAt(glm::vec2 screen) {
        Input::FeedMousePosition(screen);
        Input::FeedMouseButton(0, true);
    }
    static void MoveTo(glm::vec2 screen) { Input::FeedMousePosition(screen); }
    static void ReleaseAt(glm::vec2 screen) {
        Input::FeedMousePosition(screen);
        Input::FeedMouseButton(0, false);
    }
    // Down and up in the same frame.
    static void TapAt(glm::vec2 screen) {
        PressAt(screen);
        Input::FeedMouseButton(0, false);
    }

    // The screen point of a world point under the main camera (a test without one fails).
    [[nodiscard]] static glm::vec2 ScreenOf(glm::vec3 world) {
        const Camera* camera = Camera::Main();
        EXPECT_NE(camera, nullptr) << "no main camera to place the pointer with";
        return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0.0f);
    }
    static void PressAtWorld(glm::vec3 world) { PressAt(ScreenOf(world)); }
    static void MoveToWorld(glm::vec3 world) { MoveTo(ScreenOf(world)); }
    static void ReleaseAtWorld(glm::vec3 world) { ReleaseAt(ScreenOf(world)); }
    static void TapAtWorld(glm::vec3 world) { TapAt(ScreenOf(world)); }

    static void PressKey(Key key) { Input::FeedKey(key, true); }
    static void ReleaseKey(Key key) { Input::FeedKey(key, false); }
    static void TapKey(Key key) {
        PressKey(key);
        ReleaseKey(key);
    }
    static void Type(std::string_view text) { Input::FeedText(text); }

    // Press at from (one frame), move in equal steps to to (one frame each), release there (one frame).
    static void Drag(Runtime& runtime, glm::vec2 from, glm::vec2 to, int steps = 5) {
        PressAt(from);
        runtime.Step();
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            runtime.Step();
        }
        ReleaseAt(to);
        runtime.Step();
    }
    static void DragWorld(Runtime& runtime, glm::vec3 from, glm::vec3 to, int steps = 5) {
        Drag(runtime, ScreenOf(from), ScreenOf(to), steps);
    }
};

} // namespace Engine::Testing
