/*
 * Forwards the given scene name unchanged to the engine's scene manager.
 */
#include "toolkit/shared/loading/KvSceneSwitcher.h"

#include "engine/core/SceneManager.h"

void KvSceneSwitcher::SwitchScene(const std::string& sceneName) {
    Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Single);
}
