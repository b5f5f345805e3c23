// KvSelectionSoundsFx: plays one sound on selection and another on deselection.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

class KvSelectionSoundsFx : public KvSelectionBase {
public:
    // Editor-set; each optional.
    Engine::Ref<Engine::AudioSource> selectSound;
    Engine::Ref<Engine::AudioSource> deselectSound;

    void Select() override;
    void Deselect() override;
};
