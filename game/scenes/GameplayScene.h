// GameplayScene: the scene a level is played in, built in code. It holds the cabin grid (layout,
// manager, sizing, spawning, floor), the passenger queue and its holder, the aeroplane bodies, the scene
// fitting anchors, the cameras with the press-hold input, the dressing that reacts to the level (the
// normal and party aeroplanes with their lids, the boarding bridge and departure sign, the placement
// cursor, the first level's hint hand, the win confetti and sounds, the emote timer), and the level
// flow, which builds the level when the scene starts. The boot loads it as "GamePlay" and the shell reloads
// it as "Gameplay"; scene names compare without case, so one registration serves both.
#pragma once

#include <string_view>

class GameplayScene {
public:
    static constexpr std::string_view Name = "Gameplay";

    // Registers the scene and the templates its levels name.
    static void Register();
    // Builds the scene's objects into the scene being loaded.
    static void Build();
};
