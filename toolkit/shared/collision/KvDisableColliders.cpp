// Switching a list of colliders off, in list order.
#include "toolkit/shared/collision/KvDisableColliders.h"

void KvDisableColliders::DisableColliders() {
    for (const Engine::Ref<KvColliderHandler>& handlerRef : colliderHandlers)
        if (KvColliderHandler* handler = handlerRef.Get())
            handler->DisableCollier();
}
