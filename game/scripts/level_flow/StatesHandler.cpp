/*
 * Turns each incoming record into a write to one static state and then fires OnStateChange, so
 * subscribers already see the new value. EvaluateStates is one of them and works the pause out
 * afresh from all three states, whichever one changed.
 */
#include "game/scripts/level_flow/StatesHandler.h"

#include "game/scripts/level_flow/CabinoraGameControllerEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"

using Korvane::Tools::Events::RegisterEvent;

void StatesHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<StatesHandlerEvent>(this);
    OnStateChange.Add(this, &StatesHandler::EvaluateStates);
}

void StatesHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<StatesHandlerEvent>(this);
    // OnStateChange is static and outlives this component, so a subscription left behind would
    // keep calling a disabled handler.
    OnStateChange.Remove(this, &StatesHandler::EvaluateStates);
}

void StatesHandler::OnKvEvent(StatesHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case StatesHandlerEvents::SetLevelState:
        SetLevelState(kvEvent.LevelState);
        break;
    case StatesHandlerEvents::SetSceneState:
        SetSceneState(kvEvent.SceneState);
        break;
    case StatesHandlerEvents::SetUIState:
        SetUIState(kvEvent.UIState);
        break;
    }
    // Every record fires, even one that sets a state to the value it already had.
    OnStateChange.Invoke();
}

void StatesHandler::SetUIState(UIStates stateToSet) {
    // The old value must be saved before it is overwritten: going from Gameplay to Settings leaves
    // LastUiState at Gameplay.
    _lastUiState = _uiState;
    _uiState = stateToSet;
    Engine::Log::Info(
        Engine::Format(StateChangeLine, Engine::EnumName(_uiState), Engine::EnumName(_lastUiState)));
}

void StatesHandler::EvaluateStates() {
    PauseCheck();
}

void StatesHandler::PauseCheck() {
    // Gameplay scene, Progress level and Settings in front send true; returning to the Gameplay
    // screen sends false, as does any screen during Load.
    const bool levelRunning =
        _sceneState == ::SceneStates::Gameplay && _levelState == ::LevelStates::Progress;
    CabinoraGameControllerEvent::LevelPause(levelRunning && _uiState != UIStates::Gameplay);
}
