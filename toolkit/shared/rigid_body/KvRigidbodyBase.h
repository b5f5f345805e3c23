// KvRigidbodyBase: a rigid body behind the toolkit's own calls, with a ballistic launch toward a
// target. Without a body every call writes an error line naming the component and does nothing
// (GetVelocity answers zero).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

class KvRigidbodyBase : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Rigidbody> rb;

    virtual void AddForce(glm::vec3 force, Engine::ForceMode mode);
    virtual void ResetVelocity();
    virtual void SetVelocity(glm::vec3 velocity);
    virtual void SetKinematic(bool state);
    [[nodiscard]] virtual glm::vec3 GetVelocity();
    // A missing target is refused with an error line.
    virtual void LaunchProjectile(const Engine::Transform* targetTransform, float reachTime);

private:
    [[nodiscard]] Engine::Rigidbody* Body(const char* call);
};
