// Switching between the two aeroplane models.
#include "game/scripts/dressing/AirplaneHolder.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

// Listens for plane events while enabled and turns each one into a pair of opposite active flags,
// so showing one model hides the other. Both event kinds end in the same helper, which keeps the
// two from drifting apart.
void AirplaneHolder::OnEnable() {
    RegisterEvent::KvEventStartListening<AirplaneHolderEvent>(this);
}

void AirplaneHolder::OnDisable() {
    RegisterEvent::KvEventStopListening<AirplaneHolderEvent>(this);
}

void AirplaneHolder::OnKvEvent(AirplaneHolderEvent kvEvent) {
    switch (kvEvent.Event) {
    case AirplaneHolderEvents::EnableNormalPlane:
        ShowParty(false);
        break;
    case AirplaneHolderEvents::EnablePartyPlane:
        ShowParty(true);
        break;
    }
}

// Each model is looked up on its own, so a scene with one of them unset still switches the other.
void AirplaneHolder::ShowParty(bool party) {
    if (Engine::GameObject* plane = partyPlane.Get())
        plane->SetActive(party);
    if (Engine::GameObject* plane = normalPlane.Get())
        plane->SetActive(!party);
}
