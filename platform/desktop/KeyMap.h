// KeyMap: SDL key codes onto the engine's keys. Keys the engine does not track map to Key::None.
#pragma once

#include "engine/world/Key.h"

#include <SDL_keycode.h>

namespace Desktop {

class KeyMap {
public:
    [[nodiscard]] static Engine::Key FromSdl(SDL_Keycode code);
};

} // namespace Desktop
