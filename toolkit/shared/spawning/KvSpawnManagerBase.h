// KvSpawnManagerBase: spawns scene objects from templates at the top of the scene and records on each
// new object who spawned it and that spawner's own ancestry (KvSpawnedObject).
#pragma once

#include "toolkit/shared/spawning/KvSpawnerBase.h"

#include "engine/core/GameObject.h"

class KvSpawnManagerBase : public KvSpawnerBase<Engine::GameObject> {
public:
    // None, with an error line, for an index outside templatesToSpawn, an empty template name or a
    // template the engine does not know.
    Engine::GameObject* Spawn(glm::vec3 pos, glm::quat rot, Engine::GameObject* spawnedBy,
                              int index) override;

protected:
    void OnEnable() override = 0;
    void OnDisable() override = 0;
};
