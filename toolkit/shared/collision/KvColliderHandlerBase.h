// KvColliderHandlerBase: switches one collider on or off, or between trigger and solid.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class KvColliderHandlerBase : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Collider> collider;

    virtual void EnableCollider();
    // The name keeps its historical spelling: editor bindings refer to it.
    virtual void DisableCollier();
    virtual void SetTrigger(bool isTrigger);
};
