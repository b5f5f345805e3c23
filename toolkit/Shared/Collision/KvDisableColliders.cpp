// Switching a list of colliders off, in list order.
#include "Shared/Collision/KvDisableColliders.h"

void KvDisableColliders::DisableColliders() {
    for (const Engine::Ref<KvColliderHandler>& handlerRef : colliderHandlers)
        if (KvColliderHandler* handler = handlerRef.Get())
            handler->DisableCollier();
}
