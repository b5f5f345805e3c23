// KvSpawnerBase<TSpawnedObject>: a spawner with its templates. Templates are named as the engine names
// them (the builders that Instantiate runs); the root a template makes is the spawned object.
#pragma once

#include "toolkit/shared/spawning/IKvSpawn.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

template <class TSpawnedObject>
class KvSpawnerBase : public Engine::Behaviour, public IKvSpawn<TSpawnedObject> {
public:
    // Editor-set.
    std::vector<std::string> templatesToSpawn;

    [[nodiscard]] Engine::GameObject* SpawnedBy() const { return _spawnedBy.Get(); }
    void SetSpawnedBy(Engine::GameObject* spawnedBy) { _spawnedBy = spawnedBy; }

    TSpawnedObject* Spawn(glm::vec3 pos, glm::quat rot, Engine::GameObject* spawnedBy,
                          int spawnIndex) override = 0;

private:
    Engine::Ref<Engine::GameObject> _spawnedBy;
};
