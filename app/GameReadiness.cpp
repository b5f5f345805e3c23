// Reads the states the shell announces and the menu's controller, which owns the loading overlay.
#include "app/GameReadiness.h"

#include "game/interactive_components/scripts/UIController.h"
#include "game/scripts/level_flow/StatesHandler.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

// Answers from the live scene on each call and keeps nothing between calls; the level test builds
// on the interface test, so a raised loading overlay holds both back.
bool GameReadiness::InterfaceReady() {
    const auto* ui = Engine::FindObjectOfType<InteractiveComponents::UIController>();
    if (!ui)
        return false;
    const Engine::GameObject* overlay = ui->loading.Get();
    // An unset overlay reference counts as lifted; only an overlay active in the hierarchy gives
    // false here.
    if (overlay && overlay->ActiveInHierarchy())
        return false;
    const UIStates state = StatesHandler::UiState();
    return state == UIStates::MainMenu || state == UIStates::Gameplay;
}

bool GameReadiness::LevelOnScreen() {
    const LevelStates level = StatesHandler::LevelState();
    return InterfaceReady() && StatesHandler::UiState() == UIStates::Gameplay &&
           (level == LevelStates::Start || level == LevelStates::Progress);
}
