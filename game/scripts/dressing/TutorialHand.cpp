// Showing and hiding the hint hand.
#include "game/scripts/dressing/TutorialHand.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

// Passes the flag of each hand event on to the hint object while this component is enabled.
void TutorialHand::OnEnable() {
    RegisterEvent::KvEventStartListening<TutorialHandEvent>(this);
}

void TutorialHand::OnDisable() {
    RegisterEvent::KvEventStopListening<TutorialHandEvent>(this);
}

void TutorialHand::OnKvEvent(TutorialHandEvent kvEvent) {
    switch (kvEvent.Event) {
    // One kind covers both directions: the record's flag decides between showing and hiding, so a
    // false flag under Enable hides the hand.
    case TutorialHandEvents::Enable:
        EnableHand(kvEvent.Enable);
        break;
    }
}

void TutorialHand::EnableHand(bool state) {
    if (Engine::GameObject* hand = handTutorial.Get())
        hand->SetActive(state);
}
