// SpawnPassenger: a holder for a passenger object that a spawner of the queue prototype was meant to
// use; it has no behaviour of its own.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace PassengerComponents {

class SpawnPassenger : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> passenger;
};

} // namespace PassengerComponents
