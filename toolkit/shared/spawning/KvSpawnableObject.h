// KvSpawnableObject: the ready-made spawner: it spawns its first template at a fixed point and always
// records itself as the spawner, whatever spawner and index it is handed.
#pragma once

#include "toolkit/shared/spawning/KvSpawnManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KvSpawnableObject : public KvSpawnManagerBase {
public:
    // Editor-set; required.
    Engine::Ref<Engine::GameObject> spawnAt;

    // Spawns template 0 at spawnAt; none, with an error line, without a spawn point.
    virtual Engine::GameObject* Spawn();
    // Uses pos and rot, but template 0 and itself as the spawner: spawnedBy and index are not read.
    Engine::GameObject* Spawn(glm::vec3 pos, glm::quat rot, Engine::GameObject* spawnedBy,
                              int index) override;

protected:
    void OnEnable() override {}
    void OnDisable() override {}
};
