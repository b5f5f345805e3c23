// AudioListener: the ears, on the main camera. The master volume and the pause switch are global (they
// belong to the current runtime): the volume scales every source that does not ignore it, and the
// pause holds every source that does not ignore it, until it is lifted.
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class AudioListener : public Behaviour {
public:
    // Kept in [0, 1].
    [[nodiscard]] static float Volume();
    static void SetVolume(float volume);
    [[nodiscard]] static bool Pause();
    static void SetPause(bool paused);
};

} // namespace Engine
