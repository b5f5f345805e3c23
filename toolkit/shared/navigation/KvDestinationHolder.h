// KvDestinationHolder: keeps the place an object is meant to go. Without a destination the position and
// rotation reads write an error line and answer the origin and no turn.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class KvDestinationHolder : public Engine::Behaviour {
public:
    // Editor-set, or by SetDestination.
    Engine::Ref<Engine::GameObject> destination;

    void SetDestination(Engine::GameObject* destinationToSet) { destination = destinationToSet; }
    [[nodiscard]] Engine::GameObject* GetDestination() const { return destination.Get(); }
    [[nodiscard]] glm::vec3 GetDestinationPosition() const;
    [[nodiscard]] glm::quat GetDestinationRotation() const;
};
