// Shared by the game-shell tests: the run-long statics back at their start values, quiet ads, the boot
// scene's managers, and a stand-in gameplay scene whose level flow only moves the level state the way the
// real one does (Load, then Start, and Progress at once for the first levels), after a set number of frames,
// so the tests control when the reloaded level has finished its set-up.
#pragma once

#include "game/tests/LaunchStates.h"
#include "game/tests/QuietAds.h"
#include "game/tests/SeatBlockTestObjects.h"

#include "game/interactive_components/scripts/GameplayController.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"

#include <string>

namespace ShellTest {

using CabinTest::RecordSpy;
class LevelSetUpStandIn : public Engine::Behaviour {
public:
    static inline int framesBeforeSetUp = 0;
    static inline bool startsItself = false;
    static inline int builds = 0;

protected:
    void Start() override { StartRoutine(SetUp()); }

private:
    static Engine::Routine SetUp() {
        for (int i = 0; i < framesBeforeSetUp; ++i)
            co_await Engine::NextFrame();
        StatesHandlerEvent::SetLevelState(LevelStates::Load);
        StatesHandlerEvent::SetLevelState(LevelStates::Start);
        if (startsItself) {
            PassengerQueueManagerEvent::PerformFirstPersonAction();
            StatesHandlerEvent::SetLevelState(LevelStates::Progress);
        }
    }
};

// Registers the stand-in under the gameplay scene's name (both spellings are one scene).
inline void RegisterStandInGameplayScene() {
    LevelSetUpStandIn::framesBeforeSetUp = 0;
    LevelSetUpStandIn::startsItself = false;
    LevelSetUpStandIn::builds = 0;
    Engine::SceneManager::Register("GamePlay", [] {
        ++LevelSetUpStandIn::builds;
        Engine::GameObject::Create("Cabin")->AddComponent<LevelSetUpStandIn>();
    });
}

class Fixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KeepAdsQuiet();
        ResetStatesToLaunch();
        using Clock = InteractiveComponents::GameplayController;
        Clock::startGameTime = false;
        Clock::startFreezeTime = false;
        Clock::gameTime = 0.0f;
        Clock::freezTime = 0.0f;
        Clock::tenSec = 0.0f;
        RegisterStandInGameplayScene();
    }

    // The boot scene's managers, for tests that start past the boot.
    static void MakeManagers() {
        Engine::GameObject::Create("StatesHandler")->AddComponent<StatesHandler>();
        Engine::GameObject::Create("CabinoraGameController")->AddComponent<CabinoraGameController>();
    }

    static void Enter(SceneStates scene, LevelStates level, UIStates ui) {
        StatesHandlerEvent::SetSceneState(scene);
        StatesHandlerEvent::SetLevelState(level);
        StatesHandlerEvent::SetUIState(ui);
    }
};

} // namespace ShellTest
