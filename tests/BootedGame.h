// A fixture for tests that run the whole game from the boot scene with its real scenes: the shell
// fixture's fresh statics and quiet ads, and helpers that press the controls a player would press.
#pragma once

#include "game/tests/ShellTestObjects.h"

#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

class BootedGame : public ShellTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        KvClickToHold::SetIsEnabled(false);
        KvClickToSelect::SetIsEnabled(false);
        JumpPowerUp::jumpEnabled = false;
        // The real scenes, in place of the shell fixture's stand-in gameplay scene.
        BootScene::Register();
        MainMenuScene::Register();
        GameplayScene::Register();
    }

    // Boots and waits for the menu's start step and its overlay to lift.
    void Boot() {
        Engine::SceneManager::LoadScene(BootScene::Name);
        for (int frame = 0; frame < 600 && !Engine::SceneManager::GetSceneByName(MainMenuScene::Name);
             ++frame)
            Frames(1);
        ASSERT_NE(Engine::SceneManager::GetSceneByName(MainMenuScene::Name), nullptr);
        Seconds(0.6);
        ui = Engine::FindObjectOfType<InteractiveComponents::UIController>();
        clock = Engine::FindObjectOfType<InteractiveComponents::GameplayController>();
        ASSERT_TRUE(ui && clock);
    }

    bool ClickPlay() {
        const PlayButton* play = Engine::FindObjectOfType<PlayButton>();
        return play &&
               Engine::Testing::UiDriver::Click(*play->GetGameObject().GetComponent<Engine::Button>());
    }

    [[nodiscard]] static Engine::Button* ButtonNamed(Engine::GameObject& under, const std::string& name) {
        for (Engine::Button* button : under.GetComponentsInChildren<Engine::Button>(true))
            if (button->GetGameObject().Name() == name)
                return button;
        return nullptr;
    }

    // Presses a control of a panel once its dialogue has popped in.
    void Press(Engine::GameObject& panel, const std::string& name) {
        Seconds(0.5);
        Engine::Button* button = ButtonNamed(panel, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(Engine::Testing::UiDriver::Click(*button)) << name;
    }

    InteractiveComponents::UIController* ui = nullptr;
    InteractiveComponents::GameplayController* clock = nullptr;
};
