/*
 * Relays the level manager's static completion action to this component's own action, bound from
 * OnEnable until OnDisable.
 */
#include "toolkit/shared/level_manager/KvOnLevelComplete.h"

#include "toolkit/shared/level_manager/KvLevelManager.h"

void KvOnLevelComplete::OnEnable() {
    KvLevelManager::onLevelComplete.Add(this, &KvOnLevelComplete::LevelComplete);
}

// The manager's action is static and outlives the scene, so a binding left in place would outlast
// this component.
void KvOnLevelComplete::OnDisable() {
    KvLevelManager::onLevelComplete.Remove(this, &KvOnLevelComplete::LevelComplete);
}

void KvOnLevelComplete::LevelComplete() {
    onLevelComplete.Invoke();
}
