// The collision marker's renderer switch.
#include "game/scripts/seats/SeatCollisionTrigger.h"

#include "game/scripts/seats/GridObject.h"

void SeatCollisionTrigger::Start() {
    if (Engine::Renderer* renderer = seatRenderer.Get())
        renderer->SetEnabled(enableRenderer);
}
