// Putting the queue demo's line back where it was spawned.
#include "demos/RespawnQueueOnR.h"

#include "game/passenger_components/scripts/PassengerMove.h"
#include "game/scripts/passengers/GridPassengerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/world/Input.h"

using PassengerComponents::PassengerMove;
using PassengerComponents::PassengerQueue;

void RespawnQueueOnR::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::R))
        Respawn();
}

void RespawnQueueOnR::Respawn() {
    PassengerQueue* line = queue.Get();
    if (!line || PassengerMove::isMoving)
        return;
    for (std::size_t place = 0; place < spawnTiles.size(); ++place) {
        const PassengerComponents::SpawnPassenger* tile = spawnTiles[place].Get();
        Engine::GameObject* spawned = tile ? tile->passenger.Get() : nullptr;
        PassengerMove* mover = spawned ? spawned->GetComponent<PassengerMove>() : nullptr;
        if (!mover)
            continue;
        // The passenger that left the line was taken out of the queue's hierarchy.
        Engine::Transform& moved = mover->GetTransform();
        moved.SetParent(&line->GetTransform());
        moved.SetPosition(tile->GetTransform().Position());
        moved.SetRotation(tile->GetTransform().Rotation());
        mover->passengerIndex = static_cast<int>(place);
        if (place == 0)
            PassengerQueue::firstPassenger = mover;
    }
    // The one sent off was searching for a seat; everyone waits in line again.
    GridPassengerEvent::ChangeState(nullptr, GridPassengerState::StandingIdle);
}
