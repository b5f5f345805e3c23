// Feeding and the Input-phase update of the per-frame state.
#include "engine/world/InputSystem.h"

#include <algorithm>

namespace Engine {

// Turns fed events into input state that stays the same for a whole frame. The feed methods only
// append to `_pending`; the hook added here runs `Apply` in the Input phase, which drains that
// queue into the arrays the getters read. Held flags and the pointer position carry over between
// frames, while edges, text and scroll are rebuilt by each `Apply`.
InputSystem::InputSystem(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::Input, [this] { Apply(); });
}

// The hook's lambda captures `this`, so it must not outlive the object.
InputSystem::~InputSystem() {
    _runtime.RemovePhaseHook(FramePhase::Input, _hook);
}

void InputSystem::FeedMouseButton(int button, bool down) {
    // Bad button numbers are dropped here, so `Apply` can index its arrays unchecked.
    if (Valid(button))
        _pending.push_back({Fed::Kind::Button, button, down, {}, {}});
}

void InputSystem::FeedMousePosition(glm::vec2 position) {
    _pending.push_back({Fed::Kind::Position, 0, false, position, {}});
}

void InputSystem::FeedKey(Key key, bool down) {
    if (ValidKey(key))
        _pending.push_back({Fed::Kind::Key, static_cast<int>(key), down, {}, {}});
}

void InputSystem::FeedText(std::string_view text) {
    if (!text.empty())
        _pending.push_back({Fed::Kind::Text, 0, false, {}, std::string(text)});
}

void InputSystem::FeedScroll(glm::vec2 delta) {
    _pending.push_back({Fed::Kind::Scroll, 0, false, delta, {}});
}

bool InputSystem::AnyKey() const {
    return std::find(_keyHeld.begin(), _keyHeld.end(), true) != _keyHeld.end() ||
           std::find(_held.begin(), _held.end(), true) != _held.end();
}

bool InputSystem::AnyKeyDown() const {
    return std::find(_keyDown.begin(), _keyDown.end(), true) != _keyDown.end() ||
           std::find(_down.begin(), _down.end(), true) != _down.end();
}

void InputSystem::Apply() {
    _down.fill(false);
    _up.fill(false);
    _keyDown.fill(false);
    _keyUp.fill(false);
    _text.clear();
    _scroll = glm::vec2(0.0f);
    std::vector<Fed> fed;
    // Swapping empties `_pending` before the loop, so each event is applied exactly once.
    fed.swap(_pending);
    for (const Fed& f : fed) {
        switch (f.kind) {
        case Fed::Kind::Button: {
            const std::size_t i = Index(f.code);
            // Repeated downs (or ups) are one edge: the front end may report a held button again.
            if (f.down && !_held[i])
                _down[i] = true;
            if (!f.down && _held[i])
                _up[i] = true;
            // Set last, because the edge tests compare with the previous state. Down then up on a
            // released button sets both `_down` and `_up` and leaves `_held` false.
            _held[i] = f.down;
            break;
        }
        case Fed::Kind::Key: {
            const std::size_t i = static_cast<std::size_t>(f.code);
            if (f.down && !_keyHeld[i])
                _keyDown[i] = true;
            if (!f.down && _keyHeld[i])
                _keyUp[i] = true;
            _keyHeld[i] = f.down;
            break;
        }
        case Fed::Kind::Position:
            _position = f.vector;
            break;
        case Fed::Kind::Text:
            _text += f.text;
            break;
        case Fed::Kind::Scroll:
            // Scroll adds up, so feeds of (0, 1) and (0, 2) give (0, 3), whereas the last fed
            // position wins.
            _scroll += f.vector;
            break;
        }
    }
}

} // namespace Engine
