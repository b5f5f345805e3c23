// IKvSpawn<TSpawnedObject>: makes one object from a template at a point, stamped with who spawned it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class GameObject;
}

template <class TSpawnedObject> class IKvSpawn {
public:
    virtual ~IKvSpawn() = default;
    // None when nothing could be made.
    virtual TSpawnedObject* Spawn(glm::vec3 pos, glm::quat rot, Engine::GameObject* spawnedBy, int index) = 0;
};
