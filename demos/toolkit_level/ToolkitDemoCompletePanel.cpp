/*
 * Raises the stored level number by one before the base panel handles the press.
 */
#include "demos/toolkit_level/ToolkitDemoCompletePanel.h"

#include "toolkit/shared/game_manager/KvGameManager.h"

void ToolkitDemoCompletePanel::NextButtonPressed() {
    KvGameManager::SetLevelNumber(KvGameManager::LevelNumber() + 1);
    KvLevelCompletePanel::NextButtonPressed();
}
