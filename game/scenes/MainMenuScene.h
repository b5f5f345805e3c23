// MainMenuScene: the menu scene, loaded once at boot and kept for the whole run. It holds the launcher
// (first, so PlayerData is filled before anything reads it), the menu with its tabs, level strip and
// Play button, the gameplay interface, the loading overlay that covers the hand-over from the boot
// scene, and the shell's controllers: the menu controller and the level clock, which reload the
// gameplay scene beside it.
#pragma once

#include <string_view>

class MainMenuScene {
public:
    static constexpr std::string_view Name = "MainMenu";
    static constexpr std::string_view PlayerDataAsset = "Player/PlayerData";
    static constexpr std::string_view DefaultPlayerDataAsset = "Player/DefaultPlayerData";

    static void Register();
    static void Build();
};
