// GameReadiness: the two moments the app's measuring and picture modes wait for, read from the game's own
// state rather than counted in frames, because the boot's length depends on what the ads and the remote
// configuration do on the way.
#pragma once

class GameReadiness {
public:
    // The shell's interface takes input: the loading overlay has lifted over the menu or the gameplay
    // interface.
    [[nodiscard]] static bool InterfaceReady();
    // A built level is in view: the interface is ready, shows the gameplay, and the level has not ended.
    [[nodiscard]] static bool LevelOnScreen();
};
