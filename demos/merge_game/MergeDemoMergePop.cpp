/*
 * Show starts a countdown and Update runs it down, then switches the badge off.
 */
#include "demos/merge_game/MergeDemoMergePop.h"

#include "toolkit/shared/tweens/KvDoScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void MergeDemoMergePop::Show() {
    // Reset, not added to: two merges 0.5 seconds apart keep the badge up for 1.4 seconds in all.
    _left = showTime;
    if (Engine::AudioSource* s = sound.Get())
        s->Play();
    KvDoScale* pop = badge.Get();
    if (!pop)
        return;
    // Switching it on pops it in; one already up pops again.
    if (pop->GetGameObject().ActiveSelf())
        pop->ScaleIn();
    else
        pop->GetGameObject().SetActive(true);
}

void MergeDemoMergePop::Update() {
    if (_left <= 0.0f)
        return;
    _left -= Engine::Time::DeltaTime();
    if (_left > 0.0f)
        return;
    if (KvDoScale* pop = badge.Get())
        pop->GetGameObject().SetActive(false);
}
