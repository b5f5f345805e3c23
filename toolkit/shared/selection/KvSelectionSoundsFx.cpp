// Selection sounds.
#include "toolkit/shared/selection/KvSelectionSoundsFx.h"

// Neither method stops the other's source, so a quick select and deselect can overlap.
void KvSelectionSoundsFx::Select() {
    if (Engine::AudioSource* sound = selectSound.Get())
        sound->Play();
}

void KvSelectionSoundsFx::Deselect() {
    if (Engine::AudioSource* sound = deselectSound.Get())
        sound->Play();
}
