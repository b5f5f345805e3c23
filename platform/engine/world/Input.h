// Input: the static face of the current runtime's InputSystem. Button 0 is the primary pointer (left
// mouse button or first touch). Positions are screen pixels, origin bottom-left, y up.
#pragma once

#include "engine/world/Key.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace Engine {

class Input {
public:
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // z is 0.
    [[nodiscard]] static glm::vec3 MousePosition();
    [[nodiscard]] static glm::vec2 MouseScrollDelta();
    [[nodiscard]] static bool GetKeyDown(Key key);
    [[nodiscard]] static bool GetKey(Key key);
    [[nodiscard]] static bool GetKeyUp(Key key);
    [[nodiscard]] static bool AnyKey();
    [[nodiscard]] static bool AnyKeyDown();
    // Text typed this frame.
    [[nodiscard]] static std::string InputString();

    // Feeding, for the front end and tests; each takes effect at the next frame's Input phase.
    static void FeedMouseButton(int button, bool down);
    static void FeedMousePosition(glm::vec2 position);
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view text);
    static void FeedScroll(glm::vec2 delta);
};

} // namespace Engine
