// MergeDemoMergePop: the merge game's cheer for a merge: a "MERGE!" badge pops up over the board with the
// pop sound and goes again after a moment. A merge while it shows pops it again and keeps it up.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class KvDoScale;

class MergeDemoMergePop : public Engine::Behaviour {
public:
    // The badge, hidden until the first merge; it grows in from nothing.
    Engine::Ref<KvDoScale> badge;
    Engine::Ref<Engine::AudioSource> sound;
    // Scaled seconds the badge stays up after the last merge.
    float showTime = 0.9f;

    void Show();

protected:
    void Update() override;

private:
    float _left = 0.0f;
};
