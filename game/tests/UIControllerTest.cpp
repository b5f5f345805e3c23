// The menu controller and the interface launcher: the level strip with its party-plane icons, the
// launch labels, the review request on each return to the menu at level 5 only, and the tab bar, whose
// league tab opens its pop-up once.
#include "game/tests/ShellTestObjects.h"

#include "game/interactive_components/scripts/UIController.h"
#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/systems/in_app_review/KvInAppReviewManagerEvent.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/testing/UiDriver.h"

#include <string>

using InteractiveComponents::UIController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using ShellTest::RecordSpy;

namespace {

class UIControllerTest : public ShellTest::Fixture {
protected:
    // A launch past the first at the given level, straight into the menu scene.
    void Launch(int level, int hearts = 5) {
        // The saved values go in before the managers and scenes exist, so whatever reads them
        // during set-up finds this launch and not an empty store.
        Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
        Prefs::SetInt(Keys::CurrentLevelNumber, level);
        Prefs::SetInt(Keys::Hearts, hearts);
        Prefs::SetInt(Keys::MaxHearts, 5);
        Prefs::SetInt(Keys::Coins, 420);
        MakeManagers();
        MainMenuScene::Register();
        Engine::SceneManager::LoadScene(MainMenuScene::Name);
        // Additive, so the menu scene loaded just before stays in place beside the gameplay one.
        Engine::SceneManager::LoadScene("GamePlay", Engine::LoadSceneMode::Additive);
        Frames(2);
        ui = Engine::FindObjectOfType<UIController>();
        // ASSERT_NE leaves the enclosing function by a plain return, which is why Launch is void
        // and hands the controller over through ui.
        ASSERT_NE(ui, nullptr);
        Seconds(0.6); // the overlay lifts
    }

    // Index 0 is the level before the current one, 1 the current, 2 the next; Icon uses the same
    // positions.
    [[nodiscard]] std::string Strip(std::size_t i) const { return ui->planeLevelsTxt[i].Get()->GetText(); }
    [[nodiscard]] bool Icon(std::size_t i) const { return ui->bossIcons[i].Get()->ActiveSelf(); }

    // Not owned: it belongs to the loaded menu scene and is null until Launch has run.
    UIController* ui = nullptr;
};

TEST_F(UIControllerTest, LaunchLabelsAndTheLevelStrip) {
    Launch(2, 7);
    const auto* launcher = Engine::FindObjectOfType<InteractiveComponents::UILauncher>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->heartsTxt.Get()->GetText(), "5") << "7 hearts of 5 show as 5";
    EXPECT_EQ(launcher->menuCoinsTxt.Get()->GetText(), "420");
    EXPECT_EQ(launcher->gameCoinsTxt.Get()->GetText(), "420");
    EXPECT_EQ(ui->gamelevelTxt.Get()->GetText(), "LEVEL 2");
    EXPECT_EQ(Strip(0), "1") << "the level before the current one";
    EXPECT_EQ(Strip(1), "2");
    EXPECT_EQ(Strip(2), "3");
    EXPECT_FALSE(Icon(1));
    EXPECT_TRUE(Icon(2)) << "level 3 flies the party plane";
    EXPECT_TRUE(Engine::Log::Contains("PartyPlane: 3   True", Engine::LogLevel::Info));
    EXPECT_TRUE(Engine::Log::Contains("PartyPlane: 2   False", Engine::LogLevel::Info));
    // The space after the 1 keeps the search to level 1 itself; without it a line for level 10
    // would match too.
    EXPECT_FALSE(Engine::Log::Contains("PartyPlane: 1 ", Engine::LogLevel::Info)) << "label 0 has no icon";

    // Rereads the saved level without a new launch. At level 1 the strip becomes 0, 1, 2, and the
    // last icon, on for level 3 a moment ago, has to be switched off again.
    Prefs::SetInt(Keys::CurrentLevelNumber, 1);
    ui->SetLevels();
    EXPECT_EQ(Strip(0), "0");
    EXPECT_EQ(Strip(2), "2");
    EXPECT_FALSE(Icon(2));
}

// Every row returns to the menu twice, so level 5 must give 2 * 1 = 2 requests and its neighbours
// 4 and 6 none: the request is neither limited to the first return nor kept up past the level.
TEST_F(UIControllerTest, EachReturnToTheMenuAtLevelFiveAsksForAReview) {
    Launch(2);
    const struct {
        int level;
        int requests;
    } rows[] = {{4, 0}, {5, 1}, {6, 0}};
    for (const auto& row : rows) {
        // A new spy for each row, so the two requests of level 5 are not counted again at level 6.
        RecordSpy<KvInAppReviewManagerEvent> review;
        Prefs::SetInt(Keys::CurrentLevelNumber, row.level);
        ui->ShowMainMenu();
        ui->ShowMainMenu();
        Frames(3);
        EXPECT_EQ(static_cast<int>(review.records.size()), 2 * row.requests) << "level " << row.level;
        EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
    }
}

TEST_F(UIControllerTest, TheLeagueTabOpensItsPopUpOnce) {
    Launch(2);
    // Made after Launch, so records sent while the scenes start do not count.
    RecordSpy<KvAnalyticsEvent> analytics;
    Engine::Toggle* play = ui->startBtn.Get();
    // The league toggle is reached as the last child of the tab bar that holds the play tab, so
    // this lookup depends on the order in which the scene builds its tabs.
    Engine::Toggle* league =
        play->GetTransform().Parent()->Children().back()->GetGameObject().GetComponent<Engine::Toggle>();
    ASSERT_NE(league, nullptr);

    ASSERT_TRUE(Engine::Testing::UiDriver::Click(*league));
    EXPECT_TRUE(ui->leaguePopup.Get()->ActiveSelf());
    EXPECT_FALSE(play->IsOn());
    EXPECT_TRUE(ui->leagueActive.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::TrophyLeague);
    ASSERT_EQ(analytics.records.size(), 1u);

    // Calls the handler directly with the league tab still on. The count must stay at 1, which
    // shows that an open pop-up is not opened and reported a second time.
    ui->OptionTab(); // the league tab again, with its pop-up open
    EXPECT_EQ(analytics.records.size(), 1u);

    // Switching the play tab on also turns the league tab off, closes its pop-up and brings the
    // interface state back to MainMenu.
    play->SetIsOn(true);
    EXPECT_FALSE(ui->leaguePopup.Get()->ActiveSelf());
    EXPECT_TRUE(ui->startActive.Get()->ActiveSelf());
    EXPECT_FALSE(league->IsOn());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
}

} // namespace
