// Reading the destination's pose.
#include "toolkit/shared/navigation/KvDestinationHolder.h"

#include "engine/core/Log.h"

// The reference is resolved on every call, so a destination that moves is read where it stands
// now.
glm::vec3 KvDestinationHolder::GetDestinationPosition() const {
    if (const Engine::GameObject* d = destination.Get())
        return d->GetTransform().Position();
    Engine::Log::Error("KvDestinationHolder: " + ToString() + " has no destination; answering the origin",
                       this);
    return glm::vec3(0.0f);
}

glm::quat KvDestinationHolder::GetDestinationRotation() const {
    if (const Engine::GameObject* d = destination.Get())
        return d->GetTransform().Rotation();
    Engine::Log::Error("KvDestinationHolder: " + ToString() + " has no destination; answering no turn", this);
    // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
