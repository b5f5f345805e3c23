// KvMergerButtonsHandler: keeps the merge level's buttons interactable only when they make sense: the
// spawn button while the player's base is not Full (and the points cover the price), the fight button
// while it is not Empty.
#pragma once

#include "toolkit/systems/merger_api/KvMergerButtonsHandlerEvent.h"
#include "toolkit/systems/merger_api/KvMergerPlayerBase.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class KvMergerButtonsHandler : public Engine::Behaviour,
                               public Korvane::Tools::Events::IKvEventListener<KvMergerButtonsHandlerEvent> {
public:
    // Editor-set, or the one on this object.
    Engine::Ref<KvMergerPlayerBase> playerBase;

    void Init();
    void OnKvEvent(KvMergerButtonsHandlerEvent kvEvent) override;
    void CheckSpawnButton();
    void CheckFightButton();

protected:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    // The base's state, checked; none (with an error line) without a base.
    [[nodiscard]] KvMergerPlayerBase* Base();
};
