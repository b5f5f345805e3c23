// The boot loads and the loading bar.
#include "game/interactive_components/scripts/Loading.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace InteractiveComponents {

void Loading::Start() {
    StartRoutine(LoadMenuScene());
    StartRoutine(LoadGameScene());
    loadingTimer = static_cast<float>(loadingTime);
    startLoading = true;
}

Engine::Routine Loading::LoadMenuScene() {
    menuScene = Engine::SceneManager::LoadSceneAsync(MenuSceneName, Engine::LoadSceneMode::Single);
    menuScene->SetAllowSceneActivation(false);
    while (!menuScene->IsDone())
        co_await Engine::NextFrame();
}

Engine::Routine Loading::LoadGameScene() {
    gameScene = Engine::SceneManager::LoadSceneAsync(GameSceneName, Engine::LoadSceneMode::Additive);
    gameScene->SetAllowSceneActivation(false);
    while (!gameScene->IsDone())
        co_await Engine::NextFrame();
}

void Loading::Update() {
    if (!startLoading)
        return;
    loadingTimer -= Engine::Time::DeltaTime();
    // A zero length (an unset editor value) means nothing to wait for: the bar is full at once.
    const float fill = loadingTime > 0 ? 1.0f - loadingTimer / static_cast<float>(loadingTime) : 1.0f;
    if (Engine::Image* bar = loadingBar.Get())
        bar->SetFillAmount(fill);
    if (loadingTimer <= 0.0f)
        Release();
}

void Loading::Release() {
    startLoading = false;
    // The menu first: a held load holds every later one, so the two activate together either way.
    if (menuScene)
        menuScene->SetAllowSceneActivation(true);
    if (gameScene)
        gameScene->SetAllowSceneActivation(true);
}

} // namespace InteractiveComponents
