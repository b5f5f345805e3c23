// RespawnQueueOnR: the queue demo's second control. R puts every passenger back on the tile that spawned
// it, as each tile's SpawnPassenger records, with that tile's place in the line and facing, so the line
// can be watched moving up again. A press while the line moves is ignored: the move would carry on.
#pragma once

#include "game/passenger_components/scripts/PassengerQueue.h"
#include "game/passenger_components/scripts/SpawnPassenger.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class RespawnQueueOnR : public Engine::Behaviour {
public:
    // Set by the scene: the queue and its spawn tiles, front first.
    Engine::Ref<PassengerComponents::PassengerQueue> queue;
    std::vector<Engine::Ref<PassengerComponents::SpawnPassenger>> spawnTiles;

    void Respawn();

protected:
    void Update() override;
};
