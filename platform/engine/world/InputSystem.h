// InputSystem: the per-frame input state of the runtime. The front end (or a test) feeds button, key,
// pointer and text events at any time; the Input phase at the start of the next frame applies them in
// the order fed, so a press and a release fed between two frames both show in that frame (went down and
// went up), and the button then reads as not held. Edges last one frame. Read it through Input.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/world/Key.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputSystem : public RuntimeSystem {
public:
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(Runtime& runtime);
    ~InputSystem() override;

    void FeedMouseButton(int button, bool down);
    // Screen pixels, origin bottom-left, y up.
    void FeedMousePosition(glm::vec2 position);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view text);
    void FeedScroll(glm::vec2 delta);

    [[nodiscard]] bool GetMouseButton(int button) const { return Valid(button) && _held[Index(button)]; }
    [[nodiscard]] bool GetMouseButtonDown(int button) const { return Valid(button) && _down[Index(button)]; }
    [[nodiscard]] bool GetMouseButtonUp(int button) const { return Valid(button) && _up[Index(button)]; }
    [[nodiscard]] glm::vec2 MousePosition() const { return _position; }
    [[nodiscard]] glm::vec2 MouseScrollDelta() const { return _scroll; }
    [[nodiscard]] bool GetKey(Key key) const { return ValidKey(key) && _keyHeld[KeyIndex(key)]; }
    [[nodiscard]] bool GetKeyDown(Key key) const { return ValidKey(key) && _keyDown[KeyIndex(key)]; }
    [[nodiscard]] bool GetKeyUp(Key key) const { return ValidKey(key) && _keyUp[KeyIndex(key)]; }
    [[nodiscard]] bool AnyKey() const;
    [[nodiscard]] bool AnyKeyDown() const;
    [[nodiscard]] const std::string& InputString() const { return _text; }

    // The Input phase: clears last frame's edges and applies what was fed since.
    void Apply();

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

    struct Fed {
        enum class Kind { Button, Key, Position, Text, Scroll } kind;
        int code = 0;
        bool down = false;
        glm::vec2 vector{0.0f};
        std::string text;
    };

    [[nodiscard]] static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
    [[nodiscard]] static std::size_t Index(int button) { return static_cast<std::size_t>(button); }
    [[nodiscard]] static bool ValidKey(Key key) { return key > Key::None && key < Key::Count; }
    [[nodiscard]] static std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::vector<Fed> _pending;
    std::array<bool, kMouseButtons> _held{}, _down{}, _up{};
    std::array<bool, kKeys> _keyHeld{}, _keyDown{}, _keyUp{};
    glm::vec2 _position{0.0f};
    glm::vec2 _scroll{0.0f};
    std::string _text;
};

} // namespace Engine
