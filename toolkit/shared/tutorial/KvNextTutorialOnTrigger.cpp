/*
 * Turns a matching collider's entry into a request for the next tutorial step; repeated entries
 * ask again, as none is remembered.
 */
#include "toolkit/shared/tutorial/KvNextTutorialOnTrigger.h"

#include "toolkit/shared/tutorial/KvTutorialEvent.h"

#include "engine/physics/Collider.h"

void KvNextTutorialOnTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag(tagToTrigger))
        KvTutorialEvent::Next();
}
