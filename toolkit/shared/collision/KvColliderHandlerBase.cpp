// Collider switching. A switch without a collider does nothing.
#include "toolkit/shared/collision/KvColliderHandlerBase.h"

// Changes the enabled flag only; the trigger setting stays as it was.
void KvColliderHandlerBase::EnableCollider() {
    if (Engine::Collider* target = collider.Get())
        target->SetEnabled(true);
}

void KvColliderHandlerBase::DisableCollier() {
    if (Engine::Collider* target = collider.Get())
        target->SetEnabled(false);
}

// True makes the collider a trigger, false makes it solid. A disabled collider stays disabled
// either way.
void KvColliderHandlerBase::SetTrigger(bool isTrigger) {
    if (Engine::Collider* target = collider.Get())
        target->SetIsTrigger(isTrigger);
}
