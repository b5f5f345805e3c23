// A fixture for the game-state tests: the static states, input flags and booster counters back at
// their start values, a states handler, the game controller, and the press-hold input on a camera.
// The tap input's record handler is not built yet, so a small stand-in mirrors its on/off record into
// the shared flag the controller saves.
#pragma once

#include "Scripts/CabinoraGameController.h"
#include "Scripts/StatesHandler.h"
#include "Tools/Camera Tools/Click And Hold/KvClickToHold.h"
#include "Tools/Camera Tools/Click To Select/KvClickToSelect.h"
#include "Tools/Camera Tools/Click To Select/KvClickToSelectEvent.h"
#include "Tools/Event System/IKvEventListener.h"
#include "Tools/Event System/RegisterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/world/Camera.h"

namespace GameStatesTest {

class TapSwitchStandIn : public Engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<KvClickToSelectEvent> {
public:
    void OnKvEvent(KvClickToSelectEvent e) override {
        if (e.EventType == ClickToSelectEventType::EnableDisable)
            KvClickToSelect::SetIsEnabled(e.Enable);
    }

protected:
    void OnEnable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvClickToSelectEvent>(this);
    }
    void OnDisable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvClickToSelectEvent>(this);
    }
};

class Fixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StatesHandler::SetUiState(UIStates::MainMenu);
        StatesHandler::SetLastUiState(UIStates::MainMenu);
        StatesHandler::SetSceneState(SceneStates::UI);
        StatesHandler::SetLevelState(LevelStates::Load);
        KvClickToHold::SetIsEnabled(false);
        KvClickToSelect::SetIsEnabled(false);
        CabinoraGameController::ResetAllPowerUpsCount();
        states = Engine::GameObject::Create("States")->AddComponent<StatesHandler>();
        controller = Engine::GameObject::Create("GameController")->AddComponent<CabinoraGameController>();
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->AddComponent<KvClickToHold>();
        camera->AddComponent<TapSwitchStandIn>();
    }

    // Each raise goes through the bus, as the panels and the level flow raise them.
    static void Enter(SceneStates scene, LevelStates level, UIStates ui) {
        StatesHandlerEvent::SetSceneState(scene);
        StatesHandlerEvent::SetLevelState(level);
        StatesHandlerEvent::SetUIState(ui);
    }

    StatesHandler* states = nullptr;
    CabinoraGameController* controller = nullptr;
};

} // namespace GameStatesTest
