// ScreenVisit: the app's --visit choice. After the boot it takes the game to one screen the way a player
// would get there (the Play button, the settings gear, a level won by the solver's drags, a clock run
// out), so that --screenshot pictures that screen and every picture it names is drawn. With --level L
// the stored progress is set to L first and the menu is shown again, so the game rebuilds level L
// behind it and the menu, the booster bar and the unlock pop-ups read as they do for a player at L.
// It is a ready test for the front end: called after each frame, true once the screen is up.
#pragma once

#include "tools/level_solver/LevelSolver.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

class ScreenVisit {
public:
    enum class Screen {
        Menu,
        Level,
        Results,
        Settings,
        OutOfTime,
        LevelFailed,
        GiveUp,
        RefillHearts,
        League
    };

    // The screens by their option names, for the usage line and the tests.
    [[nodiscard]] static std::vector<std::string_view> Names();
    [[nodiscard]] static std::optional<Screen> Parse(std::string_view name);

    static constexpr int kFirstMenuLevel = 2;

    ScreenVisit(Engine::Runtime& runtime, Screen screen, std::optional<int> level);

    // Moves the visit on by what this frame allows; true once the screen stands.
    [[nodiscard]] bool Reached();

private:
    enum class Step { Boot, Reload, AtMenu, Playing, Acting, Done };

    [[nodiscard]] bool InMenuAtLevel() const;
    // The game's next step toward the screen; false while it must wait for the game.
    bool Act();
    bool DragNextMove();

    Engine::Runtime& _runtime;
    Screen _screen;
    std::optional<int> _level;
    Step _step = Step::Boot;
    int _stage = 0; // within Acting: how many of the screen's own actions are done
    LevelSolving::Solution _solution;
    std::size_t _nextMove = 0;
};
