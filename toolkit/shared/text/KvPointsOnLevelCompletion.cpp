/*
 * Copies the level manager's completion reward into a label, at start or on demand.
 */
#include "toolkit/shared/text/KvPointsOnLevelCompletion.h"

#include "toolkit/shared/level_manager/KvLevelManager.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"

void KvPointsOnLevelCompletion::Start() {
    // Init runs even when the start update is switched off, ahead of later calls to UpdatePoints,
    // which does not call it.
    Init();
    if (updatePointsOnStart)
        UpdatePoints();
}

void KvPointsOnLevelCompletion::UpdatePoints() {
    // The manager is looked up on each call, so no pointer to it is held between updates.
    const KvLevelManager* level = KvLevelManager::Instance();
    if (!level) {
        Engine::Log::Error("KvPointsOnLevelCompletion: " + ToString() +
                               " found no KvLevelManager in the scene; the label is unchanged",
                           this);
        return;
    }
    UpdateText(Engine::ToText(level->PointsOnLevelCompletion()));
}
