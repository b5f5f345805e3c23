/*
 * Each button records its flag or counters first, then stores the scene change and closes the
 * panel. ActionJustBeforeDisabling has to be set before DisablePanel, or the close would start
 * without it.
 */
#include "toolkit/systems/merger_api/KvMergerLevelCompletePanel.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"

#include "engine/util/Numbers.h"

void KvMergerLevelCompletePanel::NextButtonPressed() {
    KvGameManager::SetCurrentLevel(Engine::Numbers::SaturatingAdd(KvGameManager::CurrentLevel(), 1));
    KvGameManager::SetLevelNumber(Engine::Numbers::SaturatingAdd(KvGameManager::LevelNumber(), 1));
    ActionJustBeforeDisabling = [] { KvGameManager::Instance()->LoadLevel(); };
    DisablePanel();
}

void KvMergerLevelCompletePanel::RestartButtonPressed() {
    KvLevelManager::SetRestartTriggered(true);
    ActionJustBeforeDisabling = [] { KvGameManager::Instance()->RestartLevel(); };
    DisablePanel();
}

void KvMergerLevelCompletePanel::HomeButtonPressed() {
    // Set before NextButtonPressed, so the flag is in place by the time the next scene loads.
    KvLevelManager::SetForceHomeScreen(true);
    NextButtonPressed();
}
