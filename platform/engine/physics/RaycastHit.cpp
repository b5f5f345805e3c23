// Hit accessors that need the collider class.
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace Engine {

Transform* RaycastHit::GetTransform() const {
    Collider* c = collider.Get();
    return c ? &c->GetTransform() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

} // namespace Engine
