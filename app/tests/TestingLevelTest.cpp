// --level's hook: while it lives, every load of the gameplay scene builds its level whatever the stored
// progress asks for; without it (or once it is gone) the stored progress decides again.
#include "app/TestingLevel.h"

#include "game/interactive_components/scripts/GameplayController.h"
#include "game/scenes/GameplayScene.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Keys = CabinoraGameConstants::Prefs;

// Starts each test from the main-menu state with the gameplay scene registered, and gathers the
// level numbers that have a record, so the test needs no fixed level number.
class TestingLevelTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These states and startGameTime are static, so values left by an earlier test in the same
        // process would otherwise carry over into this one.
        StatesHandler::SetUiState(UIStates::MainMenu);
        StatesHandler::SetLastUiState(UIStates::MainMenu);
        StatesHandler::SetSceneState(SceneStates::UI);
        StatesHandler::SetLevelState(LevelStates::Load);
        InteractiveComponents::GameplayController::startGameTime = false;
        GameplayScene::Register();
        for (const auto& level : CabinoraLevelDataSo::LoadAll())
            if (level)
                ids.push_back(level->Id());
        // unique drops only adjacent repeats, so the sort must come first: 3, 1, 3 becomes 1, 3, 3
        // and then 1, 3.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }

    // Loads the gameplay scene and lets its level flow start; the level it built.
    int LoadGameplay() {
        Engine::SceneManager::LoadScene(GameplayScene::Name);
        Frames(2);
        return CabinoraGameController::CurrentLevel();
    }

    // Ascending and without repeats once SetUp is done.
    std::vector<int> ids;
};

TEST_F(TestingLevelTest, EveryGameplayLoadBuildsTheChosenLevelWhileTheHookLives) {
    ASSERT_GE(ids.size(), 2u) << "two level records are needed to tell the chosen one from the stored one";
    // With at least two distinct ids, the lowest and highest differ, so the level built shows
    // which source decided.
    const int stored = ids.front(), chosen = ids.back();
    Engine::Prefs::SetInt(Keys::CurrentLevelNumber, stored);

    // The optional lets the hook end mid-test; in_place builds it inside, with no temporary whose
    // destructor would run early.
    std::optional<TestingLevel> hook(std::in_place, chosen);
    EXPECT_EQ(LoadGameplay(), chosen);
    const LevelHandler* handler = Engine::FindObjectOfType<LevelHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->isTesting);
    EXPECT_EQ(handler->testingLevel, chosen);
    EXPECT_EQ(LoadGameplay(), chosen) << "a reload builds it again";

    // Destroys the hook; the stored number set above is what the next load should follow.
    hook.reset();
    EXPECT_EQ(LoadGameplay(), stored) << "without the hook the stored progress decides";
}

} // namespace
