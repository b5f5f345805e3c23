// The space bar moves the queue prototype's line.
#include "demos/MoveQueueOnSpace.h"

#include "game/passenger_components/scripts/PassengerQueueEvent.h"

#include "engine/world/Input.h"

void MoveQueueOnSpace::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Space))
        PassengerQueueEvent::MoveQueue();
}
