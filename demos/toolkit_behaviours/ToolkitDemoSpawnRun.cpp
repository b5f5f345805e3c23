// The demo's spawn chain.
#include "demos/toolkit_behaviours/ToolkitDemoSpawnRun.h"

#include "engine/core/Time.h"

// Waits out firstDelay, has the root spawner make the crate spawner, then puts one crate per
// interval on the first empty spawn point. Losing the crate spawner sends it back to the root
// spawner.
void ToolkitDemoSpawnRun::Update() {
    _clock += Engine::Time::DeltaTime();
    KvSpawnableObject* root = rootSpawner.Get();
    if (!root || _clock < firstDelay)
        return;
    if (!_crateSpawner) {
        _crateSpawner = root->Spawn();
        if (_crateSpawner)
            _crateSpawner->SetName(std::string(CrateSpawnerName));
        // Holds the first crate back by one interval: at the defaults, a crate spawner made at 0.3
        // s gives a crate at about 0.7 s.
        _nextSpawn = _clock + interval;
        return;
    }
    if (_clock < _nextSpawn)
        return;
    _nextSpawn = _clock + interval;
    _crates.resize(spawnPoints.size());
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        const Engine::GameObject* point = spawnPoints[i].Get();
        if (_crates[i] || !point)
            continue;
        auto* spawner = _crateSpawner->GetComponent<KvSpawnableObject>();
        const Engine::Transform& at = point->GetTransform();
        Engine::GameObject* crate =
            spawner ? spawner->Spawn(at.Position(), at.Rotation(), nullptr, 0) : nullptr;
        if (crate)
            crate->SetName("Crate " + std::to_string(++_made));
        _crates[i] = crate;
        return; // one per interval
    }
}
