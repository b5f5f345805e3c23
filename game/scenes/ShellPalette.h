// ShellPalette: the colours the shell's interface shares across its scenes, so a button, a bar or a
// title reads the same on the loading screen, the menu, a level and every pop-up. Colours that only one
// screen uses stay with that screen's builder.
#pragma once

#include "engine/core/Color.h"

struct ShellPalette {
    // The dark blue of bars, hints and pop-up backs; bars are solid, so the scene never shows over them.
    static constexpr Engine::Color Navy{0.1f, 0.16f, 0.3f, 1.0f};
    static constexpr Engine::Color Bar = Navy;
    static constexpr Engine::Color DarkText{0.12f, 0.2f, 0.38f, 1.0f};
    static constexpr Engine::Color Dimmer{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr Engine::Color Dialogue{0.96f, 0.97f, 1.0f, 1.0f};
    // Buttons: go (play, continue, switches on), ad offers and other choices, plain or unavailable, loss.
    static constexpr Engine::Color GreenButton{0.24f, 0.72f, 0.33f, 1.0f};
    static constexpr Engine::Color BlueButton{0.2f, 0.5f, 0.9f, 1.0f};
    static constexpr Engine::Color GreyButton{0.55f, 0.58f, 0.62f, 1.0f};
    static constexpr Engine::Color RedButton{0.9f, 0.3f, 0.3f, 1.0f};
    // The warm highlight: filled bars, free-stock badges, the lit tab.
    static constexpr Engine::Color Gold{1.0f, 0.8f, 0.2f, 1.0f};
};
