// A seat's reservation state and indicator.
#include "Scripts/SeatTrigger.h"

void SeatTrigger::SetIsEmpty(bool val) {
    // The flag changes first, because CheckOccupiedIndicator works from isEmpty and is not handed
    // the new value.
    isEmpty = val;
    CheckOccupiedIndicator();
}

void SeatTrigger::CheckOccupiedIndicator() {
    if (!hasSilhouettle)
        return;
    if (Engine::GameObject* indicator = occupiedIndicator.Get())
        indicator->SetActive(!isEmpty);
}
