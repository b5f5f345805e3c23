/*
 * Passes show, hide and interactable requests on to the two buttons and the level panel. The
 * references are resolved on each call, and a missing one costs an error line and skips that step,
 * so the remaining widgets are still handled. The Enable calls on buttons reach EnableButton and
 * the Activate calls reach ActivateButton, which are separate switches.
 */
#include "toolkit/systems/merger_api/KvMergerGameplayUIManager.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/systems/merger_api/KvMergerLevelManager.h"

#include "engine/core/Log.h"

KvFightButton* KvMergerGameplayUIManager::Fight() {
    KvFightButton* button = fightButton.Get();
    if (!button)
        Engine::Log::Error("KvMergerGameplayUIManager has no fightButton", this);
    return button;
}

KvMoSpawnButton* KvMergerGameplayUIManager::Spawn() {
    KvMoSpawnButton* button = spawnButton.Get();
    if (!button)
        Engine::Log::Error("KvMergerGameplayUIManager has no spawnButton", this);
    return button;
}

void KvMergerGameplayUIManager::EnableGameplayCanvas() {
    EnableFightButton(true);
    EnableSpawnButton(true);
    EnableLevelInfoPanel(true);
}

void KvMergerGameplayUIManager::DisableGameplayCanvas() {
    EnableFightButton(false);
    EnableSpawnButton(false);
    EnableLevelInfoPanel(false);
}

void KvMergerGameplayUIManager::EnableLevelInfoPanel(bool state) {
    if (KvLevelInfoPanel* panel = levelInfoPanel.Get())
        panel->Activate(state);
    else
        Engine::Log::Error("KvMergerGameplayUIManager has no levelInfoPanel", this);
}

void KvMergerGameplayUIManager::EnableFightButton(bool state) {
    if (KvFightButton* button = Fight())
        button->EnableButton(state);
}

void KvMergerGameplayUIManager::EnableSpawnButton(bool state) {
    if (KvMoSpawnButton* button = Spawn())
        button->EnableButton(state);
}

void KvMergerGameplayUIManager::ActivateFightButton(bool state) {
    if (KvFightButton* button = Fight())
        button->ActivateButton(state);
}

void KvMergerGameplayUIManager::ActivateSpawnButton(bool state) {
    // The points can turn a true into false but not the reverse: at a price of 40, 30 points leave
    // the button off even for true, and 40 points let it on. A false skips the comparison.
    if (KvMoSpawnButton* button = Spawn())
        button->ActivateButton(state &&
                               KvGameManager::Points() >= KvMergerLevelManager::RequiredPointsToSpawn());
}
