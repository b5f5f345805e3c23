// The collision marker's renderer switch.
#include "Scripts/SeatCollisionTrigger.h"

#include "Scripts/GridObject.h"

void SeatCollisionTrigger::Start() {
    if (Engine::Renderer* renderer = seatRenderer.Get())
        renderer->SetEnabled(enableRenderer);
}
