// KvSpawnedObject: the spawn record of an object: its direct spawner and the whole chain of spawners
// above it, root first. A spawner that was itself spawned passes its own chain on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class KvSpawnedObject : public Engine::Behaviour {
public:
    [[nodiscard]] Engine::GameObject* SpawnedBy() const { return _spawnedBy.Get(); }
    // Root spawner first, direct spawner last.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& Parents() const { return _parents; }

    // Records the spawner and appends its chain and then itself; a second call appends again. With no
    // spawner, SpawnedBy becomes none and nothing is appended.
    void SetSpawnedBy(Engine::GameObject* spawnedBy);
    // The root spawner, whose name it logs; none (and no line) while the chain is empty or its root is
    // gone.
    [[nodiscard]] Engine::GameObject* GetRootParent() const;

private:
    Engine::Ref<Engine::GameObject> _spawnedBy;
    std::vector<Engine::Ref<Engine::GameObject>> _parents;
};
