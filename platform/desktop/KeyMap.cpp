// Letters, digits and function keys are contiguous in both tables; the rest are listed.
#include "desktop/KeyMap.h"

namespace Desktop {

// Translates one SDL key code to an engine key, first by range arithmetic and then by a switch. It
// keeps no state, and a code that matches nothing gives Key::None.
Engine::Key KeyMap::FromSdl(SDL_Keycode code) {
    using Engine::Key;
    // Right only while the engine's keys run in the same unbroken order as SDL's: SDLK_d is 3 past
    // SDLK_a, so it gives the key 3 past Key::A.
    const auto offset = [](Key first, int steps) {
        return static_cast<Key>(static_cast<int>(first) + steps);
    };
    // SDL names letter keys by their lower-case code, with or without Shift, so no upper-case
    // range is needed.
    if (code >= SDLK_a && code <= SDLK_z)
        return offset(Key::A, code - SDLK_a);
    // Keypad digits have their own SDL codes outside this range and end as Key::None.
    if (code >= SDLK_0 && code <= SDLK_9)
        return offset(Key::Alpha0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return offset(Key::F1, code - SDLK_F1);
    switch (code) {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_INSERT:
        return Key::Insert;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    default:
        return Key::None;
    }
}

} // namespace Desktop
