// KvDisableColliders: switches off a list of colliders at once, from an editor-bound action.
#pragma once

#include "toolkit/shared/collision/KvColliderHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class KvDisableColliders : public Engine::Behaviour {
public:
    // Editor-set.
    std::vector<Engine::Ref<KvColliderHandler>> colliderHandlers;

    void DisableColliders();
};
