// ToolkitDemoSpawnRun: the spawning part of the toolkit behaviours demo. A root spawner first makes a
// crate spawner; that spawned spawner then fills each empty spawn point with a crate, one per interval,
// so every crate carries the chain [root spawner, crate spawner].
#pragma once

#include "toolkit/shared/spawning/KvSpawnableObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class ToolkitDemoSpawnRun : public Engine::Behaviour {
public:
    static constexpr std::string_view CrateSpawnerName = "Crate Spawner";

    // Set by the scene.
    Engine::Ref<KvSpawnableObject> rootSpawner;
    std::vector<Engine::Ref<Engine::GameObject>> spawnPoints;
    float firstDelay = 0.3f;
    float interval = 0.4f;

    [[nodiscard]] Engine::GameObject* CrateSpawner() const { return _crateSpawner.Get(); }
    // The crate on each spawn point, or none where it is empty.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& Crates() const { return _crates; }

protected:
    void Update() override;

private:
    float _clock = 0.0f;
    float _nextSpawn = 0.0f;
    int _made = 0;
    Engine::Ref<Engine::GameObject> _crateSpawner;
    std::vector<Engine::Ref<Engine::GameObject>> _crates;
};
