// KvMergerGameEventTester: keys for trying a merge level: Space sends the fight, N buys an object for its
// base. Its purchase takes no points and leaves the buttons as they are.
#pragma once

#include "toolkit/systems/merger_api/KvMergerIds.h"

#include "engine/core/Behaviour.h"

class KvMergerGameEventTester : public Engine::Behaviour {
public:
    // Editor-set: the base its purchases go to.
    int baseId = 1;
    KvMergerIds::BaseType baseType = KvMergerIds::BaseType::Player;

    void Fight();
    void SpawnTile();

protected:
    void Update() override;
};
