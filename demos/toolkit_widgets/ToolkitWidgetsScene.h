// ToolkitWidgetsScene: one screen of the toolkit's small widgets, each working as a player would use
// it: two tab groups, the points and cost labels with an unlock button, a three-step tutorial with its
// buttons and a trigger volume, the global time manager, the sound manager's switches, and the layout
// tools (a spacer row, an interface marker over a world object, the activation relay, the log switch).
#pragma once

#include <string_view>

class ToolkitWidgetsScene {
public:
    static constexpr std::string_view Name = "ToolkitWidgets";

    // The names of the objects a player presses or looks at, which the end-to-end test finds too.
    struct Names {
        static constexpr std::string_view TabHats = "Tab Hats";
        static constexpr std::string_view TabShoes = "Tab Shoes";
        static constexpr std::string_view TabCars = "Tab Cars";
        static constexpr std::string_view TabBikes = "Tab Bikes";
        static constexpr std::string_view PageHats = "Page Hats";
        static constexpr std::string_view PageShoes = "Page Shoes";
        static constexpr std::string_view PageCars = "Page Cars";
        static constexpr std::string_view PageBikes = "Page Bikes";
        static constexpr std::string_view PointsLabel = "Points Label";
        static constexpr std::string_view AddPoints = "Add Points";
        static constexpr std::string_view UnlockHat = "Unlock Hat";
        static constexpr std::string_view HatStatus = "Hat Status";
        static constexpr std::string_view TutorialHint = "Tutorial Hint";
        static constexpr std::string_view TutorialStart = "Tutorial Start";
        static constexpr std::string_view TutorialPrevious = "Tutorial Previous";
        static constexpr std::string_view TutorialNext = "Tutorial Next";
        static constexpr std::string_view RollBall = "Roll Ball";
        static constexpr std::string_view SlowMotion = "Slow Motion";
        static constexpr std::string_view FastMotion = "Fast Motion";
        static constexpr std::string_view RealTime = "Real Time";
        static constexpr std::string_view MasterSwitch = "Master Switch";
        static constexpr std::string_view MusicSwitch = "Music Switch";
        static constexpr std::string_view EffectsSwitch = "Effects Switch";
        static constexpr std::string_view PlayEffect = "Play Effect";
        static constexpr std::string_view LineUp = "Line Up";
        static constexpr std::string_view MarkerSwitch = "Marker Switch";
        static constexpr std::string_view Marker = "Cube Marker";
        static constexpr std::string_view MarkerStatus = "Marker Status";
        static constexpr std::string_view SpacerRow = "Spacer Row";
    };

    // The tuning a test needs to check the widgets against.
    static constexpr int HatPrice = 250;
    static constexpr int PointsPerPress = 100;
    static constexpr float FastReturnSeconds = 4.0f;
    static constexpr int MarkedCube = 2;

    static void Build();
};
