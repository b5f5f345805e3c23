/*
 * Routes the three results through one private Activate, which logs the name of an unset panel
 * field instead of calling through null. Opening one result does not close another that is already
 * showing.
 */
#include "toolkit/shared/ui_managers/KvGameplayUIManager.h"

#include "engine/core/Log.h"

#include <string>

void KvGameplayUIManager::Activate(KvUIPanel* panel, std::string_view field, bool state) {
    if (!panel) {
        Engine::Log::Error("KvGameplayUIManager has no " + std::string(field) + " to open or close", this);
        return;
    }
    panel->Activate(state);
}

void KvGameplayUIManager::EnableLevelComplete(bool state) {
    Activate(levelCompletePanel.Get(), "levelCompletePanel", state);
}

void KvGameplayUIManager::EnableLevelFailed(bool state) {
    Activate(levelFailedPanel.Get(), "levelFailedPanel", state);
}

void KvGameplayUIManager::EnableLevelDraw(bool state) {
    Activate(levelDrawPanel.Get(), "levelDrawPanel", state);
}
