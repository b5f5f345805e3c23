// Coordinates: SDL gives window points from the top-left (fingers as 0-1 fractions); the engine wants
// drawable pixels from the bottom-left.
#include "desktop/EventPump.h"

#include "desktop/AdOverlay.h"
#include "desktop/KeyMap.h"
#include "desktop/Window.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Input.h"

#include <SDL.h>

namespace Desktop {

namespace {

// Drains SDL's queue through one switch for quit and window events and a second for input, which a
// caller can turn off. Pointer positions are converted to drawable pixels, then pass through
// PointerDown, PointerMove and PointerUp, which offer a press to the ad overlay before the router.
// The shared _overlayPress flag keeps the rest of a gesture with whichever of the two took its
// press, while _fingerActive and _finger tie the pointer to one finger until it lifts.
Engine::UiSystem& Ui() {
    return Engine::Runtime::Current().Get<Engine::UiSystem>();
}

} // namespace

EventPump::Result EventPump::Poll(bool input) {
    Result result;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e, result, input);
    return result;
}

// Adding half aims at the middle of the window point before scaling. With an 800x600 window and a
// 1600x1200 drawable, point (0, 0) becomes (1, 1199). A window with a zero side uses scale 1,
// which avoids dividing by zero.
glm::vec2 EventPump::FromWindow(int x, int y) const {
    const glm::vec2 window(_window.WindowSize());
    const glm::vec2 drawable(_window.DrawableSize());
    const glm::vec2 scale = window.x > 0 && window.y > 0 ? drawable / window : glm::vec2(1.0f);
    return {(static_cast<float>(x) + 0.5f) * scale.x, drawable.y - (static_cast<float>(y) + 0.5f) * scale.y};
}

glm::vec2 EventPump::FromTouch(float x, float y) const {
    const glm::vec2 drawable(_window.DrawableSize());
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

void EventPump::PointerDown(glm::vec2 p) {
    if (AdOverlay::Press(p, _window.DrawableSize())) {
        _overlayPress = true;
        return;
    }
    _router.Down(p);
}

void EventPump::PointerMove(glm::vec2 p) {
    if (!_overlayPress)
        _router.Move(p);
}

// The release that ends an overlay press stops here, as the router saw no matching press; clearing
// the flag lets the next gesture through.
void EventPump::PointerUp(glm::vec2 p) {
    if (_overlayPress) {
        _overlayPress = false;
        return;
    }
    _router.Up(p);
}

void EventPump::Handle(const SDL_Event& e, Result& result, bool input) {
    switch (e.type) {
    case SDL_QUIT:
        Engine::Application::Quit();
        return;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            result.resized = true;
        if (!input)
            return;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Engine::Application::Focus(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The router is told to cancel before the application hears of the lost focus, since
            // the release may go to another window.
            _router.Cancel();
            Engine::Application::Focus(false);
        }
        return;
    default:
        break;
    }
    if (!input)
        return;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also reports touches as mouse events under this id; without the test one touch would
        // press twice, here and in the finger cases.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const glm::vec2 p = FromWindow(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) {
            down ? PointerDown(p) : PointerUp(p);
        } else if (!AdOverlay::ShowingFullScreen()) {
            // Right is 1 and middle is 2; other buttons get -1 and are dropped below.
            const int button = e.button.button == SDL_BUTTON_RIGHT    ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            if (button > 0)
                Engine::Input::FeedMouseButton(button, down);
        }
        return;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            PointerMove(FromWindow(e.motion.x, e.motion.y));
        return;
    case SDL_MOUSEWHEEL:
        if (!AdOverlay::ShowingFullScreen())
            Engine::Input::FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        return;
    case SDL_FINGERDOWN:
        if (_fingerActive)
            return; // only the first finger is the pointer
        _fingerActive = true;
        _finger = e.tfinger.fingerId;
        PointerDown(FromTouch(e.tfinger.x, e.tfinger.y));
        return;
    case SDL_FINGERMOTION:
        if (_fingerActive && e.tfinger.fingerId == _finger)
            PointerMove(FromTouch(e.tfinger.x, e.tfinger.y));
        return;
    case SDL_FINGERUP:
        // Lifting a second finger leaves the pointer down, because the id must match the finger
        // that pressed.
        if (_fingerActive && e.tfinger.fingerId == _finger) {
            _fingerActive = false;
            PointerUp(FromTouch(e.tfinger.x, e.tfinger.y));
        }
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        const Engine::Key key = KeyMap::FromSdl(e.key.keysym.sym);
        // A held Backspace keeps deleting through key repeats, while Return submits once per
        // press.
        if (down && Ui().FocusedInput()) {
            if (key == Engine::Key::Backspace)
                Ui().Backspace();
            else if (key == Engine::Key::Return && !e.key.repeat)
                Ui().Submit();
        }
        // Repeats are filtered out, so a held key feeds one down and one up, even while a field is
        // edited.
        if (key != Engine::Key::None && !e.key.repeat)
            Engine::Input::FeedKey(key, down);
        return;
    }
    case SDL_TEXTINPUT:
        Engine::Input::FeedText(e.text.text);
        if (Ui().FocusedInput())
            Ui().TypeText(e.text.text);
        return;
    default:
        return;
    }
}

} // namespace Desktop
