// The body calls behind the toolkit's rigid-body face.
#include "toolkit/shared/rigid_body/KvRigidbodyBase.h"

#include "toolkit/shared/rigid_body/KvProjectileExtensions.h"

#include "engine/core/Log.h"

#include <string>

// Shared lookup for all the calls below. The call name lets the error line tell which one failed,
// and a null result means the line has already been written.
Engine::Rigidbody* KvRigidbodyBase::Body(const char* call) {
    Engine::Rigidbody* body = rb.Get();
    if (!body)
        Engine::Log::Error(std::string("KvRigidbodyBase.") + call + ": no rigid body set on " + ToString(),
                           this);
    return body;
}

void KvRigidbodyBase::AddForce(glm::vec3 force, Engine::ForceMode mode) {
    if (Engine::Rigidbody* body = Body("AddForce"))
        body->AddForce(force, mode);
}

// Goes to the body directly, not through the virtual SetVelocity, so overriding that one does not
// alter a reset.
void KvRigidbodyBase::ResetVelocity() {
    if (Engine::Rigidbody* body = Body("ResetVelocity"))
        body->SetVelocity(glm::vec3(0.0f));
}

void KvRigidbodyBase::SetVelocity(glm::vec3 velocity) {
    if (Engine::Rigidbody* body = Body("SetVelocity"))
        body->SetVelocity(velocity);
}

void KvRigidbodyBase::SetKinematic(bool state) {
    if (Engine::Rigidbody* body = Body("SetKinematic"))
        body->SetIsKinematic(state);
}

// Zero can mean a body at rest or no body; only the error line tells them apart.
glm::vec3 KvRigidbodyBase::GetVelocity() {
    Engine::Rigidbody* body = Body("GetVelocity");
    return body ? body->Velocity() : glm::vec3(0.0f);
}

// The body is checked before the target, so when both are missing only the body is reported.
void KvRigidbodyBase::LaunchProjectile(const Engine::Transform* targetTransform, float reachTime) {
    Engine::Rigidbody* body = Body("LaunchProjectile");
    if (!body)
        return;
    if (!targetTransform) {
        Engine::Log::Error("KvRigidbodyBase.LaunchProjectile: no target for " + ToString(), this);
        return;
    }
    // The success result is dropped here, so a caller does not learn of a refused launch; the
    // formulas write their own error line.
    KvProjectileExtensions::LaunchProjectile(*body, *targetTransform, reachTime);
}
