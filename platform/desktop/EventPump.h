// EventPump: SDL's events turned into the engine's input. Mouse and the first finger of a touch drive
// the primary pointer (through the ad overlay first, then the PointerRouter: UI first, game second);
// other mouse buttons and the wheel go to the game. Keys feed Input, and while a text field is edited,
// typed text, backspace and return reach it through the UI system. Window focus becomes the
// application's focus signal; closing the window asks the application to quit.
#pragma once

#include "desktop/PointerRouter.h"

#include <SDL_events.h>
#include <glm/glm.hpp>

namespace Desktop {

class Window;

class EventPump {
public:
    explicit EventPump(Window& window) : _window(window) {}

    struct Result {
        bool resized = false;
    };
    // Handles every pending event. With input off (benchmarks) only quitting and resizing count.
    Result Poll(bool input = true);

    [[nodiscard]] PointerRouter& Router() { return _router; }

private:
    void Handle(const SDL_Event& e, Result& result, bool input);
    [[nodiscard]] glm::vec2 FromWindow(int x, int y) const;
    [[nodiscard]] glm::vec2 FromTouch(float x, float y) const;
    void PointerDown(glm::vec2 p);
    void PointerMove(glm::vec2 p);
    void PointerUp(glm::vec2 p);

    Window& _window;
    PointerRouter _router;
    bool _overlayPress = false;
    bool _fingerActive = false;
    SDL_FingerID _finger = 0;
};

} // namespace Desktop
