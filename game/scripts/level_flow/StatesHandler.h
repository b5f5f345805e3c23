// StatesHandler: keeps the scene, level and interface states for everyone to read, applies the records
// that change them, and after each one fires OnStateChange. Its own subscriber applies the pause rule:
// a running level is paused while any screen but gameplay stands in front of it.
//
// The states are static and never stored: they start as MainMenu, UI and Load and last the whole run.
// Nothing asks for the instance, so a scene that loads before the first state change must hold one.
#pragma once

#include "game/scripts/level_flow/LevelStates.h"
#include "game/scripts/level_flow/SceneStates.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/scripts/level_flow/UIStates.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include "engine/core/Event.h"

class StatesHandler : public KvPersistentSingleton<StatesHandler>,
                      public Korvane::Tools::Events::IKvEventListener<StatesHandlerEvent> {
public:
    // Plain static accessors: components read them; only this handler writes them, from its records.
    [[nodiscard]] static UIStates UiState() { return _uiState; }
    static void SetUiState(UIStates state) { _uiState = state; }
    [[nodiscard]] static ::SceneStates SceneState() { return _sceneState; }
    // Stores the state only (no log, no callback); also serves as the handler's own scene-state setter.
    static void SetSceneState(::SceneStates state) { _sceneState = state; }
    [[nodiscard]] static ::LevelStates LevelState() { return _levelState; }
    // Stores the state only (no log, no callback); also serves as the handler's own level-state setter.
    static void SetLevelState(::LevelStates state) { _levelState = state; }
    // The interface state before the last SetUIState; panels that close back use it.
    [[nodiscard]] static UIStates LastUiState() { return _lastUiState; }
    static void SetLastUiState(UIStates state) { _lastUiState = state; }

    // Fired after every handled record, in subscription order.
    static inline Engine::Event<> OnStateChange;

    static constexpr std::string_view StateChangeLine =
        "States: ==> Current State: {0} :::::: Last State: {1}";

    void OnKvEvent(StatesHandlerEvent kvEvent) override;

    // Remembers the old interface state, stores the new one and logs the change.
    void SetUIState(UIStates stateToSet);
    void EvaluateStates();
    void PauseCheck();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline UIStates _uiState = UIStates::MainMenu;
    static inline ::SceneStates _sceneState = ::SceneStates::UI;
    static inline ::LevelStates _levelState = ::LevelStates::Load;
    static inline UIStates _lastUiState = UIStates::MainMenu;
};
