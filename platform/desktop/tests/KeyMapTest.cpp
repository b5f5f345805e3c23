// SDL key codes onto engine keys, across the contiguous ranges and the named keys.
#include "desktop/KeyMap.h"

#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

using Desktop::KeyMap;
using Engine::Key;

namespace {

// Each case passes one SDL key code through the map and compares the engine key that comes back; a
// code without an engine key must give None.
struct KeyCase {
    const char* name;
    SDL_Keycode code;
    Key key;
};

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, Maps) {
    // Compared by name, so a failure prints readable keys.
    EXPECT_EQ(Engine::EnumName(KeyMap::FromSdl(GetParam().code)), Engine::EnumName(GetParam().key));
}

// Both ends of each range are tried, where an offset error would show. F13 lies just past the last
// function key, and both enter keys share Return.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(
        KeyCase{"FirstLetter", SDLK_a, Key::A}, KeyCase{"LastLetter", SDLK_z, Key::Z},
        KeyCase{"Digit0", SDLK_0, Key::Alpha0}, KeyCase{"Digit9", SDLK_9, Key::Alpha9},
        KeyCase{"F1", SDLK_F1, Key::F1}, KeyCase{"F12", SDLK_F12, Key::F12},
        KeyCase{"Return", SDLK_RETURN, Key::Return}, KeyCase{"KeypadEnter", SDLK_KP_ENTER, Key::Return},
        KeyCase{"Escape", SDLK_ESCAPE, Key::Escape}, KeyCase{"Backspace", SDLK_BACKSPACE, Key::Backspace},
        KeyCase{"RightAlt", SDLK_RALT, Key::RightAlt}, KeyCase{"LeftArrow", SDLK_LEFT, Key::LeftArrow},
        KeyCase{"Untracked", SDLK_F13, Key::None}, KeyCase{"Punctuation", SDLK_COMMA, Key::None}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
