// The spawn chain.
#include "toolkit/shared/spawning/KvSpawnedObject.h"

#include "engine/core/Log.h"

void KvSpawnedObject::SetSpawnedBy(Engine::GameObject* spawnedBy) {
    _spawnedBy = spawnedBy;
    if (!spawnedBy)
        return;
    if (const KvSpawnedObject* spawner = spawnedBy->GetComponent<KvSpawnedObject>()) {
        // Copied first: a spawner stamping itself would otherwise grow the list it walks.
        const std::vector<Engine::Ref<Engine::GameObject>> chain = spawner->_parents;
        _parents.insert(_parents.end(), chain.begin(), chain.end());
    }
    _parents.emplace_back(spawnedBy);
}

Engine::GameObject* KvSpawnedObject::GetRootParent() const {
    if (_parents.empty())
        return nullptr;
    Engine::GameObject* root = _parents.front().Get();
    if (root)
        Engine::Log::Info(root->Name(), this);
    return root;
}
