/*
 * Both buttons end in RestartLevel and differ only in the static flag set beforehand. The action
 * is stored before DisablePanel so that it is there when the close runs it.
 */
#include "toolkit/systems/merger_api/KvMergerLevelFailedPanel.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"

void KvMergerLevelFailedPanel::RestartButtonPressed() {
    KvLevelManager::SetRestartTriggered(true);
    ActionJustBeforeDisabling = [] { KvGameManager::Instance()->RestartLevel(); };
    DisablePanel();
}

void KvMergerLevelFailedPanel::HomeButtonPressed() {
    KvLevelManager::SetForceHomeScreen(true);
    ActionJustBeforeDisabling = [] { KvGameManager::Instance()->RestartLevel(); };
    DisablePanel();
}
