// CharacterSelectionScene: the character selection system on one screen. A figure stands on a stage
// above the home screen; "CHARACTERS", or a tap on the figure (which switches the stage's dressing light
// on, and the light asks for the panel), opens the selection panel with the character tab and the hat,
// hair and torso tabs, where the player previews, buys (with points, which "+100 POINTS" hands out)
// and selects characters and their addons. Confirming a character closes the panel and starts the
// toolkit level; the choices are saved and come back at the next launch.
#pragma once

#include <string_view>

class CharacterSelectionScene {
public:
    static constexpr std::string_view Name = "CharacterSelection";

    // The objects a player presses or looks at, which the end-to-end test finds too.
    struct Names {
        static constexpr std::string_view AddPoints = "Add Points";
        static constexpr std::string_view PointsLabel = "Points Label";
        static constexpr std::string_view OpenPanel = "Open Characters";
        static constexpr std::string_view ClosePanel = "Close Characters";
        static constexpr std::string_view Play = "Play";
        static constexpr std::string_view Panel = "Selection Panel";
        static constexpr std::string_view CharacterTab = "Tab Character";
        static constexpr std::string_view HatTab = "Tab Hat";
        static constexpr std::string_view HairTab = "Tab Hair";
        static constexpr std::string_view TorsoTab = "Tab Torso";
        static constexpr std::string_view BuyCharacter = "Buy Character";
        static constexpr std::string_view SelectCharacter = "Select Character";
        static constexpr std::string_view BuyAddon = "Buy";
        static constexpr std::string_view WearAddon = "Wear";
        static constexpr std::string_view Stage = "Stage";
        static constexpr std::string_view StageArea = "Stage Area";
        static constexpr std::string_view Spotlight = "Dressing Light";
        static constexpr std::string_view Playing = "Playing";
        static constexpr std::string_view Menu = "Menu";
        // A character's cell is "Cell " and its Id; an addon cell is named after the addon's icon.
        static constexpr std::string_view CharacterCellPrefix = "Cell ";
    };

    static constexpr int PointsPerPress = 100;

    static void Build();
};
