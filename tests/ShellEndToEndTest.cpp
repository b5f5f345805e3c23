// The game shell end to end: boot into the menu, Play a level, win it through pointer input, see the
// results 1.5 s (real time) after the last passenger sits, take the reward with Continue, come back to
// the menu 2.25 s later over a gameplay scene reloaded with the next level, and start that with Play.
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/interface/PlayButton.h"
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
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using InteractiveComponents::GameplayController;
using InteractiveComponents::UIController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::InputDriver;
using Engine::Testing::UiDriver;

namespace {

// Plays the shell from boot to the second level the way a player would, with preferences as the
// starting state and clicks and drags as the only input. Each test writes its preferences first
// and then calls Boot, since the level built behind the menu depends on them. From there the
// checks follow the level state, the interface state and the visible panels side by side, because
// a step such as Play or Continue has to change them together. Timed steps are checked just before
// and just after they are due.
class ShellEndToEndTest : public BootedGame {
protected:
    // Takes cells, not world points. Both ends are shifted by the same half unit on each axis, so
    // the drag covers exactly the distance between the two cells.
    void DragBlock(glm::ivec3 from, glm::ivec3 to) {
        const glm::vec3 middle(0.5f, 0.5f, 0.5f);
        InputDriver::DragWorld(*runtime, GridManager::CellToWorldPosition(from) + middle,
                               GridManager::CellToWorldPosition(to) + middle, 30);
    }
};

TEST_F(ShellEndToEndTest, WinContinueAndPlayTheNextLevel) {
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    // Level 2 is the one whose layout the drag and the passenger count below depend on.
    Prefs::SetInt(Keys::CurrentLevelNumber, 2);
    Prefs::SetInt(Keys::Coins, 100);
    Prefs::SetInt(Keys::Hearts, 5);
    Prefs::SetInt(Keys::MaxHearts, 5);
    Boot();
    ASSERT_FALSE(ui->loading.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
    EXPECT_TRUE(ui->mainMenu.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Start) << "level 2 is built behind the menu";

    ASSERT_TRUE(ClickPlay());
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
    EXPECT_TRUE(ui->gamePlay.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);

    // The first move starts the clock: the red block in the way steps aside into the next column.
    Frames(1);
    // The block is looked up by its cell before the drag, as that cell no longer leads to it
    // afterwards. The pointer then shows that this same block has moved.
    GridObject* red = GridManager::Instance()->GetGridObjectAt({1, 0, 1});
    ASSERT_NE(red, nullptr);
    DragBlock({1, 0, 1}, {2, 0, 1});
    EXPECT_EQ(red->GridPosition(), glm::ivec3(2, 0, 1));
    EXPECT_TRUE(GameplayController::startGameTime);

    // The passengers walk and sit by themselves after the one drag. The loop ends as soon as the
    // level does and gives up after 3600 frames, so a blocked level fails the assertion below and
    // does not hang.
    for (int frame = 0; frame < 3600 && StatesHandler::LevelState() != LevelStates::End; ++frame)
        Frames(1);
    ASSERT_EQ(StatesHandler::LevelState(), LevelStates::End);
    EXPECT_EQ(LevelHandler::PassengersOnSeat(), 5);
    // The next level is stored as soon as the level is won, before Continue is clicked.
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), 3);
    EXPECT_FALSE(GameplayController::startGameTime) << "the clock stopped with the last passenger";
    // The waits add up to 1.45 s and then 1.55 s, one on each side of the 1.5 s delay.
    Seconds(1.45);
    EXPECT_FALSE(clock->levelCompletePanel.Get()->ActiveSelf());
    Seconds(0.1);
    ASSERT_TRUE(clock->levelCompletePanel.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::LevelComplete);
    // The reward is not yet paid out here. The click on Continue adds 60, which takes the 100
    // coins to 160.
    EXPECT_EQ(clock->levelCompleteCoinsTxt.Get()->GetText(), "100");

    Seconds(0.5); // the results dialogue has popped in
    ASSERT_TRUE(UiDriver::Click(*clock->levelCompleteContinueBtn.Get()));
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 160);
    // The menu is due 2.25 s after the click, so it must still be hidden at 2.2 s and showing at
    // 2.3 s.
    Seconds(2.2);
    EXPECT_FALSE(ui->mainMenu.Get()->ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(ui->mainMenu.Get()->ActiveSelf());
    EXPECT_FALSE(ui->gamePlay.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
    EXPECT_EQ(ui->gamelevelTxt.Get()->GetText(), "LEVEL 3");
    EXPECT_EQ(clock->levelCompleteCoinsTxt.Get()->GetText(), "160");

    // Behind the menu the gameplay scene is unloaded and loaded again with level 3, waiting for Play.
    Frames(5);
    EXPECT_EQ(CabinoraGameController::CurrentLevel(), 3);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Start);
    // The five seated passengers of the level just won must not be carried over into the count for
    // the new one.
    EXPECT_EQ(LevelHandler::PassengersOnSeat(), 0);

    ASSERT_TRUE(ClickPlay());
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_EQ(clock->gameTimeTxt.Get()->GetText(), "00:30") << "level 3's own time, set at its set-up";
    EXPECT_FALSE(clock->levelCompletePanel.Get()->ActiveSelf());
    EXPECT_EQ(ErrorLines(), "") << "no error on the way";
}

} // namespace

namespace {

TEST_F(ShellEndToEndTest, PrivacyOpensTheShippedPrivacyText) {
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, 2);
    Boot();
    // Links opened earlier would still be on the list. Once it is cleared, a size of one means
    // that this click opened one link and no more.
    Engine::Application::ClearOpenedUrls();
    Engine::Button* privacy = ButtonNamed(*ui->mainMenu.Get(), "PrivacyButton");
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(UiDriver::Click(*privacy));

    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    const std::string& link = Engine::Application::OpenedUrls().front();
    EXPECT_TRUE(Engine::Application::IsOpenableLink(link)) << link;
    // If the asset has no link, the expected text becomes a question mark, so the comparison fails
    // with a readable message and no empty optional is read.
    EXPECT_EQ(link, Engine::Assets::FileLink(BootScene::PrivacyPolicyAsset).value_or("?"));
    // The text says what the game keeps and where.
    std::ifstream file(Engine::Assets::Root() / BootScene::PrivacyPolicyAsset);
    // Reads the whole file, white space included. The extra parentheses around the first iterator
    // keep the line from being parsed as a function declaration. A file that cannot be opened
    // gives an empty text, and each topic below then fails.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* topic :
         {"on this device", "progress", "coins and hearts", "settings", "Ads", "Analytics"})
        EXPECT_NE(text.find(topic), std::string::npos) << topic;
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
