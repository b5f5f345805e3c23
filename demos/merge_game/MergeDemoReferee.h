// MergeDemoReferee: the merge game's judge of the fight, a demo part (the toolkit leaves the outcome to
// the game). It shows the player's power against the enemy's while the level runs; on the fight command
// it lets the fighters march, then ends the level: won when the player's pieces weigh at least the enemy's
// power (the enemies fall), lost otherwise (the fighters fall).
#pragma once

#include "toolkit/shared/misc/KvGameSpecificEvents.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <vector>

class MergeDemoReferee
    : public Engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<KvGameSpecificEvents::KvMergerSpecificEvents> {
public:
    int enemyPower = 6;
    // Scaled seconds from the fight command to the outcome.
    float fightTime = 2.5f;
    Engine::Ref<Engine::Text> readout;
    std::vector<Engine::Ref<Engine::GameObject>> enemies;

    // The summed weight of the player's pieces.
    [[nodiscard]] int PlayerPower() const;

    void OnKvEvent(KvGameSpecificEvents::KvMergerSpecificEvents kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine Fight();

    bool _fighting = false;
};
