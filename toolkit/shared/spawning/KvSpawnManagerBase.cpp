// Making the copy and stamping its spawn record.
#include "toolkit/shared/spawning/KvSpawnManagerBase.h"

#include "toolkit/shared/spawning/KvSpawnedObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/util/Format.h"

Engine::GameObject* KvSpawnManagerBase::Spawn(glm::vec3 pos, glm::quat rot, Engine::GameObject* spawnedBy,
                                              int index) {
    // With 3 templates, 0 to 2 pass while -1 and 3 are refused; an empty list refuses any index.
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(templatesToSpawn.size())) {
        Engine::Log::Error(Engine::Format("KvSpawnManagerBase: {0} has no template {1} ({2} templates); "
                                          "nothing is spawned",
                                          ToString(), index, static_cast<int>(templatesToSpawn.size())),
                           this);
        return nullptr;
    }
    const std::string& templateName = templatesToSpawn[static_cast<std::size_t>(index)];
    if (templateName.empty()) {
        Engine::Log::Error(Engine::Format("KvSpawnManagerBase: template {0} of {1} is not set; nothing is "
                                          "spawned",
                                          index, ToString()),
                           this);
        return nullptr;
    }
    // No parent is passed, which puts the copy at the top of the scene.
    Engine::GameObject* copy = Engine::Instantiate(templateName, pos, rot);
    if (!copy)
        return nullptr; // the engine has written why
    // A template may already carry a record; reusing it keeps a second one from being added beside
    // it.
    KvSpawnedObject* record = copy->GetComponent<KvSpawnedObject>();
    if (!record)
        record = copy->AddComponent<KvSpawnedObject>();
    // Stamped after Instantiate returns, so code that runs while the copy is being made cannot see
    // its spawner yet. A null spawnedBy is passed on unchecked.
    record->SetSpawnedBy(spawnedBy);
    return copy;
}
