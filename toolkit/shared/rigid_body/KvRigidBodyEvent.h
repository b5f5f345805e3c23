// KvRigidBodyEvent<T>: commands for every active KvRigidbody<T>. T is only a channel: records are not
// addressed, so each body on a channel obeys every record of it.
#pragma once

#include "toolkit/shared/rigid_body/KvRigidBodyEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"

#include <glm/glm.hpp>

template <class T> struct KvRigidBodyEvent {
    KvRigidBodyEvents Event = KvRigidBodyEvents::AddForce;
    glm::vec3 Force{0.0f};
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;
    bool IsKinematic = false;
    // The object whose transform a launch aims at.
    Engine::Ref<Engine::GameObject> TargetTransform;
    float ReachTime = 0.0f;

    static KvRigidBodyEvent _e;

    static void AddForce(glm::vec3 force, Engine::ForceMode mode) {
        _e.Event = KvRigidBodyEvents::AddForce;
        _e.Force = force;
        _e.ForceMode = mode;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void ResetVelocity() {
        _e.Event = KvRigidBodyEvents::ResetVelocity;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void SetKinematic(bool state) {
        _e.Event = KvRigidBodyEvents::SetKinematic;
        _e.IsKinematic = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void LaunchProjectile(Engine::GameObject* targetTransform, float reachTime) {
        _e.Event = KvRigidBodyEvents::LaunchProjectile;
        _e.TargetTransform = targetTransform;
        _e.ReachTime = reachTime;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

template <class T> inline KvRigidBodyEvent<T> KvRigidBodyEvent<T>::_e{};
