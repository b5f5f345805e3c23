// The first five shipped levels played through the whole game, as a player would: boot into the menu,
// Play, close a booster's pop-up by using it, drag the solver's moves with the pointer one cell at a
// time, let the real queue seat everyone against the real clock, wait for the results panel, take the
// reward with Continue and come back to the menu for the next level. Coins and the stored progress
// must rise with every level, and the store's review flow is launched once: on the return to the menu
// with the stored level at 5, never at 4 or 6.
#include "tests/BootedGame.h"
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/LevelText.h"
#include "tools/level_solver/PointerDrag.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/seats/GridObject.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "services/review/ReviewService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using InteractiveComponents::BoosterController;
using InteractiveComponents::GameplayController;
using InteractiveComponents::UIController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::UiDriver;

namespace {

constexpr int kLastLevel = 5;
constexpr int kReward = 60;

class LevelScenarioTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(SolveLevels());
    }

    // From the records alone, before the game boots.
    void SolveLevels() {
        for (const auto& level : CabinoraLevelDataSo::LoadAll())
            if (level->Id() >= 1 && level->Id() <= kLastLevel) {
                LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(*level);
                ASSERT_TRUE(solution.solved) << LevelSolving::LevelText::Describe(*level, &solution);
                solutions[level->Id()] = std::move(solution);
            }
        ASSERT_EQ(solutions.size(), static_cast<std::size_t>(kLastLevel));
    }

    // A booster's pop-up opened by Play is closed the way a player would: with its use control.
    void ClosePopUps() {
        Seconds(0.6);
        auto* boosters = Engine::FindObjectOfType<BoosterController>();
        ASSERT_NE(boosters, nullptr);
        for (const Engine::Ref<Engine::GameObject>* popUp :
             {&boosters->freezePopUp, &boosters->jumpPopUp, &boosters->expandPopUp,
              &boosters->greySeatPopUp}) {
            Engine::GameObject* panel = popUp->Get();
            if (!panel || !panel->ActiveInHierarchy())
                continue;
            Engine::Button* use = nullptr;
            for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>())
                if (button->GetGameObject().Name() == "UseButton")
                    use = button;
            ASSERT_NE(use, nullptr) << panel->Name();
            ASSERT_TRUE(UiDriver::Click(*use)) << panel->Name();
            Seconds(0.6);
            EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
        }
    }

    // Waits until the block on a cell may be picked up: controls on, and no passenger walking to it.
    bool WaitForBlock(glm::ivec3 cell) {
        for (int frame = 0; frame < 600; ++frame) {
            const GridObject* block = GridManager::Instance()->GetGridObjectAt(cell);
            if (block && !block->PauseInteraction() && KvClickToHold::GetIsEnabled())
                return true;
            Frames(1);
        }
        return false;
    }

    void PlayLevel(int id) {
        const LevelSolving::Solution& solution = solutions.at(id);
        if (StatesHandler::UiState() != UIStates::Gameplay) {
            ASSERT_TRUE(ClickPlay()) << "level " << id;
        }
        ASSERT_NO_FATAL_FAILURE(ClosePopUps());
        ASSERT_EQ(StatesHandler::UiState(), UIStates::Gameplay) << "level " << id;
        ASSERT_EQ(StatesHandler::LevelState(), LevelStates::Progress) << "level " << id;
        ASSERT_EQ(CabinoraGameController::CurrentLevel(), id);

        for (const LevelSolving::BlockMove& move : solution.moves) {
            ASSERT_TRUE(WaitForBlock(move.From()))
                << "level " << id << ": no free block at " << move.From().x << ", " << move.From().z;
            const std::optional<glm::ivec3> landed = LevelSolving::PointerDrag::Along(*runtime, move.path);
            ASSERT_TRUE(landed.has_value());
            std::string path;
            for (const glm::ivec3& cell : move.path)
                path += " (" + std::to_string(cell.x) + ", " + std::to_string(cell.z) + ")";
            ASSERT_EQ(*landed, move.To()) << "level " << id << ", dragged along" << path;
        }
        EXPECT_TRUE(GameplayController::startGameTime || LevelHandler::PassengersOnSeat() > 0)
            << "a drag started the clock";

        for (int frame = 0; frame < 3600 && StatesHandler::LevelState() != LevelStates::End; ++frame)
            Frames(1);
        ASSERT_EQ(StatesHandler::LevelState(), LevelStates::End) << "level " << id;
        EXPECT_EQ(LevelHandler::PassengersOnSeat(), LevelHandler::TotalPassengers());
        EXPECT_FALSE(clock->timeOutPanel.Get()->ActiveSelf()) << "level " << id << " ran out of time";
        EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), id + 1);

        Seconds(1.6);
        ASSERT_TRUE(clock->levelCompletePanel.Get()->ActiveSelf()) << "level " << id;
        Seconds(0.5);
        const int coins = Prefs::GetInt(Keys::Coins);
        ASSERT_TRUE(UiDriver::Click(*clock->levelCompleteContinueBtn.Get())) << "level " << id;
        EXPECT_EQ(Prefs::GetInt(Keys::Coins), coins + kReward);
        Seconds(2.4);
        EXPECT_TRUE(ui->mainMenu.Get()->ActiveSelf()) << "level " << id;
        Frames(5);
    }

    std::map<int, LevelSolving::Solution> solutions;
};

TEST_F(LevelScenarioTest, FirstFiveLevelsArePlayedToTheEndThroughTheGame) {
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, 1);
    Prefs::SetInt(Keys::Coins, 100);
    Prefs::SetInt(Keys::Hearts, 5);
    Prefs::SetInt(Keys::MaxHearts, 5);
    Engine::Application::ClearOpenedUrls();
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto& review = Services::Review::ReviewService::Current();
    EXPECT_EQ(review.RequestCount(), 1) << "the review manager prepares the flow when it starts";

    for (int id = 1; id <= kLastLevel; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        ASSERT_NO_FATAL_FAILURE(PlayLevel(id));
        // The menu is back with the stored level at id + 1; only 5 asks for the review.
        Seconds(0.5);
        const int launches = id + 1 >= 5 ? 1 : 0;
        EXPECT_EQ(review.LaunchCount(), launches);
        EXPECT_EQ(review.DialogCount(), launches);
    }
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty()) << "the dialog was offered; no store page";
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), kLastLevel + 1);
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 100 + kLastLevel * kReward);
    EXPECT_EQ(ErrorLines(), "") << "no error on the way";
}

} // namespace
