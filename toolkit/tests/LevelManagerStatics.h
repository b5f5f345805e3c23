// The toolkit level manager's statics as a fresh run has them. Tests share one process, and these
// statics outlive every runtime, so each test that meets a level manager starts from here.
#pragma once

#include "toolkit/shared/level_manager/KvLevelManager.h"

struct KvLevelManagerStatics {
    static void ResetToFreshRun() {
        KvLevelManager::_homeScreenShown = false;
        KvLevelManager::_restartTriggered = false;
        KvLevelManager::_levelAttempt = 1;
        KvLevelManager::_forceHomeScreen = false;
        KvLevelManager::_forceOpenCharacterSelection = false;
        KvLevelManager::onLevelComplete.Clear();
        KvLevelManager::onLevelFailed.Clear();
        KvLevelManager::onLevelDraw.Clear();
    }
};

inline void ResetLevelManagerStatics() {
    KvLevelManagerStatics::ResetToFreshRun();
}
