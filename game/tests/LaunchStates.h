// The states handler's statics as a fresh launch has them. Tests share one process, and these statics
// outlive every runtime, so each test that reads them starts from here.
#pragma once

#include "game/scripts/level_flow/StatesHandler.h"

inline void ResetStatesToLaunch() {
    StatesHandler::SetUiState(UIStates::MainMenu);
    StatesHandler::SetLastUiState(UIStates::MainMenu);
    StatesHandler::SetSceneState(SceneStates::UI);
    StatesHandler::SetLevelState(LevelStates::Load);
}
