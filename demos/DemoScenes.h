// DemoScenes: the scenes that show the toolkit's parts and the game's prototypes on their own, each
// reachable with `cabinora --scene NAME`. They are not part of the game's build order: the game's own
// scenes (boot, menu, gameplay) are registered by the app beside these.
#pragma once

#include <string_view>
#include <vector>

class DemoScenes {
public:
    // Registers every demo scene with the scene manager.
    static void RegisterAll();
    // The names of the demo scenes, in the order they were registered (for the usage text and tests).
    [[nodiscard]] static const std::vector<std::string_view>& Names();
};
