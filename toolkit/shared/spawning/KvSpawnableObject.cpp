// The fixed-point spawner.
#include "toolkit/shared/spawning/KvSpawnableObject.h"

#include "engine/core/Log.h"

Engine::GameObject* KvSpawnableObject::Spawn() {
    Engine::GameObject* at = spawnAt.Get();
    if (!at) {
        Engine::Log::Error("KvSpawnableObject: " + ToString() + " has no spawn point; nothing is spawned",
                           this);
        return nullptr;
    }
    const Engine::Transform& t = at->GetTransform();
    // The overload below discards the spawner and index it is given, so these last two arguments
    // matter only where a derived class overrides it.
    return Spawn(t.Position(), t.Rotation(), &GetGameObject(), 0);
}

Engine::GameObject* KvSpawnableObject::Spawn(glm::vec3 pos, glm::quat rot, Engine::GameObject*, int) {
    // The qualified name reaches the base implementation directly; an unqualified call would
    // dispatch back to this override and recurse without end.
    return KvSpawnManagerBase::Spawn(pos, rot, &GetGameObject(), 0);
}
