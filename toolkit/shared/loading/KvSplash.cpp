/*
 * Runs the splash as one routine, begun in Start, that ends by handing over to the game manager.
 */
#include "toolkit/shared/loading/KvSplash.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/misc/KvUtilities.h"

void KvSplash::Start() {
    StartRoutine(SplashRoutine());
}

Engine::Routine KvSplash::SplashRoutine() {
    co_await KvUtilities::GetWaitForSeconds(delayBeforeNextScene);
    // Without a panel only the fade is skipped; with the default delays the load still comes 4.2
    // scaled seconds after Start.
    if (KvFadePanel* fade = fadePanel.Get())
        fade->FadeIn(false);
    co_await KvUtilities::GetWaitForSeconds(delayBeforeSceneSwitch);
    KvGameManager::Instance()->LoadLevel();
}
