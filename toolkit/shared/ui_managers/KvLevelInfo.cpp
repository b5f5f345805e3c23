/*
 * Reads the level number only in Start, so a level change during this object's life leaves the old
 * number showing.
 */
#include "toolkit/shared/ui_managers/KvLevelInfo.h"

#include "engine/core/Log.h"
#include "toolkit/shared/game_manager/KvGameManager.h"

void KvLevelInfo::Start() {
    Engine::Text* label = levelTxt.Get();
    if (!label) {
        Engine::Log::Error("KvLevelInfo has no levelTxt to show the level in", this);
        return;
    }
    label->SetText(prefix + std::to_string(KvGameManager::LevelNumber()));
}
