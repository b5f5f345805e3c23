// A fixture for the game-state tests: the static states, input flags and booster counters back at
// their start values, a states handler, the game controller, and both pointer inputs on a camera.
#pragma once

#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/tests/LaunchStates.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/world/Camera.h"

namespace GameStatesTest {

class Fixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetStatesToLaunch();
        KvClickToHold::SetIsEnabled(false);
        KvClickToSelect::SetIsEnabled(false);
        CabinoraGameController::ResetAllPowerUpsCount();
        states = Engine::GameObject::Create("States")->AddComponent<StatesHandler>();
        controller = Engine::GameObject::Create("GameController")->AddComponent<CabinoraGameController>();
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->AddComponent<KvClickToHold>();
        camera->AddComponent<KvClickToSelect>();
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
