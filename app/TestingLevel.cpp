// The hook runs after the scene's objects have woken and before any of them starts, which is when the
// level flow reads its fields.
#include "app/TestingLevel.h"

#include "game/scripts/level_flow/LevelHandler.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

TestingLevel::TestingLevel(int level) : _level(level) {
    _subscription =
        Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene& scene) { OnSceneLoaded(scene); });
}

TestingLevel::~TestingLevel() {
    Engine::SceneManager::SceneLoaded().Remove(_subscription);
}

void TestingLevel::OnSceneLoaded(Engine::Scene& scene) {
    for (LevelHandler* handler : Engine::FindObjectsOfType<LevelHandler>(true)) {
        if (handler->GetGameObject().GetScene() != &scene)
            continue;
        handler->isTesting = true;
        handler->testingLevel = _level;
    }
}
