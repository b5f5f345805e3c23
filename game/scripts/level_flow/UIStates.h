// UIStates: the screen or pop-up in front. The numbers 3, 10, 11 and 12 are reserved: no screen uses
// them, and the other numbers must not move.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Gives each screen a fixed number and pairs it with its name for lookups such as the state log. A
// new screen needs both an enumerator and a pair in the table below.
enum class UIStates {
    MainMenu = 0,
    Settings = 1,
    Gameplay = 2,
    TrophyLeague = 4,
    LevelComplete = 5,
    LevelFailed = 6,
    HeartRefill = 7,
    GiveUpLife = 8,
    TimeOut = 9,
    FreezeTutorial = 13,
    JumpTutorial = 14,
    ExpandTutorial = 15,
    GraySeatPopup = 16
};

// The unnamed parameter only picks this overload by type; its value is ignored.
constexpr auto EnumEntries(UIStates) {
    using P = std::pair<UIStates, std::string_view>;
    // Positions in this array are not the enum values: TrophyLeague is 4 but sits at index 3, and
    // FreezeTutorial is 13 at index 9. Match on the pair's first member instead of indexing.
    return std::array{P{UIStates::MainMenu, "MainMenu"},
                      P{UIStates::Settings, "Settings"},
                      P{UIStates::Gameplay, "Gameplay"},
                      P{UIStates::TrophyLeague, "TrophyLeague"},
                      P{UIStates::LevelComplete, "LevelComplete"},
                      P{UIStates::LevelFailed, "LevelFailed"},
                      P{UIStates::HeartRefill, "HeartRefill"},
                      P{UIStates::GiveUpLife, "GiveUpLife"},
                      P{UIStates::TimeOut, "TimeOut"},
                      P{UIStates::FreezeTutorial, "FreezeTutorial"},
                      P{UIStates::JumpTutorial, "JumpTutorial"},
                      P{UIStates::ExpandTutorial, "ExpandTutorial"},
                      P{UIStates::GraySeatPopup, "GraySeatPopup"}};
}
