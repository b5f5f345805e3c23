// A merge level's life in a test scene of its own: the sport and the price at Start, the buttons and the
// price label at Load, the buttons and dragging at Progress (or the tutorial), purchases that pay only
// for what spawned, the fight, completion points, a restart that restores the layout, the result
// panels' Next, Restart and Home, and the test keys.
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/tutorial/KvTutorialEvent.h"
#include "toolkit/systems/merger_api/KvMergerButtonsHandler.h"
#include "toolkit/systems/merger_api/KvMergerGameEventTester.h"
#include "toolkit/systems/merger_api/KvMergerGameplayUIManager.h"
#include "toolkit/systems/merger_api/KvMergerLevelCompletePanel.h"
#include "toolkit/systems/merger_api/KvMergerLevelFailedPanel.h"
#include "toolkit/systems/merger_api/KvMergerLevelManager.h"
#include "toolkit/systems/merger_api/KvMergerLoading.h"
#include "toolkit/systems/merger_api/KvMergerSpawnPoints.h"
#include "toolkit/tests/LevelManagerStatics.h"
#include "toolkit/tests/MergeBoard.h"
#include "toolkit/tests/RecordSpy.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The merge level manager's run-wide sport, as a fresh run has it.
struct KvMergerLevelManagerStatics {
    // The sport is static and outlives scenes and tests. Its zero value stands for no sport yet,
    // which the first test reads back as the "0" at the end of the price key.
    static void Reset() { KvMergerLevelManager::_sport = {}; }
};

namespace {

using namespace KvTest;
using Prefs = Engine::Prefs;
using BaseState = KvTilesBase::BaseState;
using MergerSpecificEvents = KvMergerConstants::Enums::MergerSpecificEvents;

class TutorialMergerLevelManager : public KvMergerLevelManager {
public:
    // Set in the constructor, so the flag is in place before the component starts.
    TutorialMergerLevelManager() { SetTutorialLevel(true); }
};

// What a test scene holds, found again after each load.
struct MergeLevel {
    // These are plain pointers into the loaded scene. A scene change destroys what they point to,
    // so a test has to take a new MergeLevel afterwards.
    KvMergerLevelManager* level = nullptr;
    KvMergerGameplayUIManager* ui = nullptr;
    KvMoSpawnButton* spawn = nullptr;
    KvFightButton* fight = nullptr;
    Engine::Text* price = nullptr;
    KvMergerLevelCompletePanel* complete = nullptr;
    KvMergerLevelFailedPanel* failed = nullptr;
    KvMergerPlayerBase* base = nullptr;
    KvPlayButton* play = nullptr;

    [[nodiscard]] static MergeLevel Find() {
        MergeLevel found;
        found.level = Engine::FindObjectOfType<KvMergerLevelManager>();
        found.ui = Engine::FindObjectOfType<KvMergerGameplayUIManager>();
        // The argument true includes inactive objects. Buttons and result panels are hidden for
        // much of a level, and without it they would come back null.
        found.spawn = Engine::FindObjectOfType<KvMoSpawnButton>(true);
        found.fight = Engine::FindObjectOfType<KvFightButton>(true);
        found.complete = Engine::FindObjectOfType<KvMergerLevelCompletePanel>(true);
        found.failed = Engine::FindObjectOfType<KvMergerLevelFailedPanel>(true);
        found.base = Engine::FindObjectOfType<KvMergerPlayerBase>();
        found.play = Engine::FindObjectOfType<KvPlayButton>(true);
        // Reads the label's own text reference, so price shows what the price label writes to. It
        // stays null when the scene has no such label.
        if (auto* label = Engine::FindObjectOfType<KvMergerSpawnPoints>(true))
            found.price = label->text.Get();
        return found;
    }
    // A missing component counts as not shown, so a check that something is hidden also passes
    // when it was not found.
    [[nodiscard]] static bool Shown(const Engine::Component* c) {
        return c && c->GetGameObject().ActiveInHierarchy();
    }
    // Independent of visibility: a hidden button can be ready to press, which is how the buttons
    // are checked at Load before they appear.
    [[nodiscard]] static bool Interactable(const KvUIButton* b) {
        return b->button && b->button->Interactable();
    }
};

// Switches for the scenes that differ from the normal level. With three tiles, three purchases
// fill the base.
struct LevelOptions {
    bool tutorial = false;
    bool mergerUi = true;
    int tiles = 3;
};

// Everything a merge level scene holds, without pictures: the home screen with Play, the fade, the
// merge gameplay manager with its buttons, price label, level information and result panels, the
// player's base with its saving and its buttons handler, the pointer controls, and the level manager.
MergeLevel BuildLevel(const std::shared_ptr<KvMergerDataSo>& data, LevelOptions options = {}) {
    KvGameManager* game = KvGameManager::Instance();
    // Matches the three level scenes registered in SetUp.
    game->maxLevels = 3;
    auto* menu = Engine::GameObject::Create("MainMenu")->AddComponent<KvMainMenu>();
    MakeButton<KvPlayButton>("Play", &menu->GetGameObject());
    auto* fade = Engine::GameObject::Create("Fade", false)->AddComponent<KvFadePanel>();
    fade->image = fade->GetGameObject().AddComponent<Engine::Image>();
    auto* ui = Engine::GameObject::Create("UIManager")->AddComponent<KvUIManager>();
    ui->mainMenu = menu;
    ui->fadePanel = fade;

    Engine::GameObject* canvas = Engine::GameObject::Create("Gameplay");
    auto* spawn = MakeButton<KvMoSpawnButton>("Spawn", canvas);
    auto* fight = MakeButton<KvFightButton>("Fight", canvas);
    // The listener holds a handle, so a press that comes after the component is destroyed does
    // nothing.
    Engine::Ref<KvFightButton> fightRef(fight);
    fight->AddListener([fightRef] {
        if (KvFightButton* f = fightRef.Get())
            f->Fight();
    });
    // Set here: hidden from the start, they would take their engine buttons only when first shown.
    spawn->button = spawn->GetGameObject().GetComponent<Engine::Button>();
    fight->button = fight->GetGameObject().GetComponent<Engine::Button>();
    spawn->GetGameObject().SetActive(false);
    fight->GetGameObject().SetActive(false);
    Engine::GameObject* priceObject = Engine::GameObject::Create("Price", true, &canvas->GetTransform());
    priceObject->AddComponent<Engine::Text>();
    // Without a prefix the label shows the bare price, and the tests can compare it with "40" or
    // "0".
    priceObject->AddComponent<KvMergerSpawnPoints>()->prefix = "";
    auto* info = Engine::GameObject::Create("LevelInfo", false)->AddComponent<KvLevelInfoPanel>();
    auto* complete = MakeResultPanel<KvMergerLevelCompletePanel>("Complete", true);
    auto* failed = MakeResultPanel<KvMergerLevelFailedPanel>("Failed", true);
    if (options.mergerUi) {
        auto* panels =
            Engine::GameObject::Create("GameplayUIManager")->AddComponent<KvMergerGameplayUIManager>();
        panels->spawnButton = spawn;
        panels->fightButton = fight;
        panels->levelInfoPanel = info;
        panels->levelCompletePanel = complete;
        panels->levelFailedPanel = failed;
    } else {
        // The general manager has no merge buttons to be given, so spawn and fight exist in this
        // scene without anyone knowing them.
        auto* panels = Engine::GameObject::Create("GameplayUIManager")->AddComponent<KvGameplayUIManager>();
        panels->levelCompletePanel = complete;
        panels->levelFailedPanel = failed;
    }

    // The buttons handler sits on the same object as the base.
    TestBase<> base = MakeBase(BaseId{1, BaseType::Player}, data, options.tiles);
    base.base->GetGameObject().AddComponent<KvMergerButtonsHandler>();
    MakeMergeControls();
    // The level manager is added last, when the rest of the scene it works with is in place. The
    // tutorial kind differs in its flag alone.
    if (options.tutorial)
        Engine::GameObject::Create("LevelManager")->AddComponent<TutorialMergerLevelManager>();
    else
        Engine::GameObject::Create("LevelManager")->AddComponent<KvMergerLevelManager>();
    return MergeLevel::Find();
}

class KvMergerLevelFlowTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reset before and after each test: before, so that values left by other tests have no
        // effect here, and after, so that these tests leave none.
        ResetLevelManagerStatics();
        KvMergerLevelManagerStatics::Reset();
        football = BallData(Sports::Football, {1, 2, 3, 4});
        RegisterBallTemplates(football, Sports::Football, {BaseId{1, BaseType::Player}});
        // An empty scene is enough for the stop between two levels; the tests look at its name
        // only.
        Engine::SceneManager::Register("Loading", [] {});
        // The builder runs on each load, so a restart gets fresh objects while stored values
        // remain. A test can register "Level 1" again with other options before it loads.
        for (const char* name : {"Level 1", "Level 2", "Level 3"})
            Engine::SceneManager::Register(name, [this] { BuildLevel(football); });
    }
    void TearDown() override {
        ResetLevelManagerStatics();
        KvMergerLevelManagerStatics::Reset();
        KvClickToHold::SetIsEnabled(false);
        EngineFixture::TearDown();
    }

    // Loads the level scene through the toolkit's loader and waits until it is back on the home screen.
    MergeLevel Load(const std::string& scene = "Level 1") {
        Engine::SceneManager::LoadScene(scene);
        Frames(1);
        return Loaded();
    }
    MergeLevel Loaded() {
        // Long enough for the level to get from Start to Load. The result is looked up after the
        // wait, so it belongs to the scene that is active then.
        Seconds(2.1);
        return MergeLevel::Find();
    }
    // Loads and presses Play.
    MergeLevel Playing(const std::string& scene = "Level 1") {
        MergeLevel level = Load(scene);
        Press(*level.play);
        Frames(1);
        return level;
    }
    // Through the loading hop to whichever level comes next.
    MergeLevel AfterSceneChange() {
        for (int frame = 0; frame < 600 && Active() != "Loading"; ++frame)
            Frames(1);
        EXPECT_EQ(Active(), "Loading");
        for (int frame = 0; frame < 900 && Active() == "Loading"; ++frame)
            Frames(1);
        Frames(1);
        return Loaded();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene()->Name(); }

    std::shared_ptr<KvMergerDataSo> football;
};

TEST_F(KvMergerLevelFlowTest, StartFixesSportAndPriceAndLoadChecksTheButtons) {
    // No level has set a sport yet, so the key ends in 0, and nothing is stored under it, which
    // reads as -1.
    EXPECT_EQ(KvMergerLevelManager::RequiredPointsKey(), "RequiredPointsToSpawn0") << "before any level";
    EXPECT_EQ(KvMergerLevelManager::RequiredPointsToSpawn(), -1);
    KvGameManager::SetPoints(100);

    // Loads by hand and not through Load, so that the test can look at the moment after Start and
    // before the Load state.
    Engine::SceneManager::LoadScene("Level 1");
    Frames(2);
    MergeLevel level = MergeLevel::Find();
    EXPECT_EQ(KvMergerLevelManager::Sport(), Sports::Football);
    // The default of -1 tells a stored price apart from a missing one.
    EXPECT_EQ(Prefs::GetInt("RequiredPointsToSpawnFootball", -1), 40);
    EXPECT_FALSE(KvClickToHold::GetIsEnabled()) << "no dragging before Progress";
    EXPECT_FALSE(MergeLevel::Shown(level.spawn));

    Seconds(2.1);
    EXPECT_EQ(level.level->LevelState(), KvLevelState::Load);
    EXPECT_EQ(level.price->GetText(), "40");
    // 100 points cover the price of 40, and all three tiles are free.
    EXPECT_TRUE(MergeLevel::Interactable(level.spawn)) << "room and points";
    EXPECT_FALSE(MergeLevel::Interactable(level.fight)) << "an empty base has nothing to fight with";
    EXPECT_FALSE(MergeLevel::Shown(level.spawn)) << "checked, still hidden";

    Press(*level.play);
    Frames(1);
    EXPECT_EQ(level.level->LevelState(), KvLevelState::Progress);
    EXPECT_TRUE(MergeLevel::Shown(level.spawn));
    EXPECT_TRUE(MergeLevel::Shown(level.fight));
    EXPECT_TRUE(MergeLevel::Shown(level.ui->levelInfoPanel.Get()));
    EXPECT_TRUE(KvClickToHold::GetIsEnabled());
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvMergerLevelFlowTest, AStoredPriceStaysEvenAtZero) {
    // Zero is a real price. Start may write its 40 only when nothing is stored; a test for a price
    // above zero would overwrite this one.
    Prefs::SetInt("RequiredPointsToSpawnFootball", 0);
    MergeLevel level = Load();
    EXPECT_EQ(KvMergerLevelManager::RequiredPointsToSpawn(), 0);
    EXPECT_EQ(level.price->GetText(), "0");
}

TEST_F(KvMergerLevelFlowTest, ATutorialLevelLeavesButtonsAndDraggingToItsTutorial) {
    // Replaces the builder from SetUp for this test.
    Engine::SceneManager::Register("Level 1", [this] { BuildLevel(football, {.tutorial = true}); });
    // Both spies exist before the scene loads, so they hear its events from the beginning.
    KvTest::RecordSpy<KvTutorialEvent> tutorial;
    KvTest::RecordSpy<KvMergerButtonsHandlerEvent> checks;
    MergeLevel level = Load();
    // Taken after the load, so the comparison covers just what pressing Play triggers. A tutorial
    // level must ask for no button check there, and must announce the start of the tutorial once.
    const std::size_t checksAtStart = checks.records.size();
    Press(*level.play);
    Frames(1);
    EXPECT_EQ(checks.records.size(), checksAtStart);
    ASSERT_EQ(tutorial.records.size(), 1u);
    EXPECT_EQ(tutorial.records[0].TutorialEvent, KvTutorialEventType::StartTutorial);
    EXPECT_TRUE(MergeLevel::Shown(level.ui->levelInfoPanel.Get()));
    EXPECT_FALSE(MergeLevel::Shown(level.spawn));
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());
}

TEST_F(KvMergerLevelFlowTest, PurchasesPayOnlyForWhatSpawned) {
    // Enough for two purchases at 40: 100 becomes 60, then 20, and the third is out of reach. The
    // base still has a free tile at that point, so the points alone disable the button.
    KvGameManager::SetPoints(100);
    MergeLevel level = Playing();
    Press(*level.spawn);
    EXPECT_EQ(KvGameManager::Points(), 60);
    EXPECT_TRUE(MergeLevel::Interactable(level.spawn));
    EXPECT_TRUE(MergeLevel::Interactable(level.fight)) << "the base is no longer empty";
    Press(*level.spawn);
    EXPECT_EQ(KvGameManager::Points(), 20);
    EXPECT_FALSE(MergeLevel::Interactable(level.spawn)) << "20 is short of 40";
    EXPECT_EQ(level.base->GetFilledTilesCount(), 2);

    // Short of points: a press that reaches the button anyway takes nothing and buys nothing.
    Press(*level.spawn);
    EXPECT_EQ(KvGameManager::Points(), 20);
    EXPECT_EQ(level.base->GetFilledTilesCount(), 2);

    // A full base: points enough, nothing spawned, nothing paid.
    KvGameManager::SetPoints(100);
    // Fills the third and last tile by event, past the button, so the 100 points stay untouched
    // and the full base is the one thing that can stop the next purchase.
    TilesBaseEvent::Trigger(level.level->baseId, TilesBaseEventTypes::SpawnBaseObject);
    ASSERT_EQ(level.base->State(), BaseState::Full);
    EXPECT_FALSE(MergeLevel::Interactable(level.spawn));
    Press(*level.spawn);
    EXPECT_EQ(KvGameManager::Points(), 100);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvMergerLevelFlowTest, TheFightHidesTheButtonsStopsDraggingAndSendsEveryFighter) {
    // Two purchases cost 80, so points are no limit here, and the two balls must give exactly two
    // fighters.
    KvGameManager::SetPoints(200);
    MergeLevel level = Playing();
    Press(*level.spawn);
    Press(*level.spawn);
    Press(*level.fight);
    EXPECT_FALSE(MergeLevel::Shown(level.spawn));
    EXPECT_FALSE(MergeLevel::Shown(level.fight));
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());
    EXPECT_EQ(Engine::FindObjectsOfType<TestFighter>().size(), 2u);
}

TEST_F(KvMergerLevelFlowTest, CompletionPaysItsPointsOnce) {
    MergeLevel level = Playing();
    // Read before the level completes, so the exact sum would show points that were paid twice.
    const int before = KvGameManager::Points();
    level.level->LevelComplete();
    Seconds(2.1);
    EXPECT_EQ(KvGameManager::Points(), before + level.level->PointsOnLevelCompletion());
    EXPECT_TRUE(MergeLevel::Shown(level.complete));
}

TEST_F(KvMergerLevelFlowTest, ARestartRestoresTheLayoutBeforeTheStateIsComputed) {
    KvGameManager::SetPoints(1000);
    MergeLevel level = Playing();
    // Three purchases cost 120 of the 1000 points and fill the three tiles. More than 40 points
    // remain, so the spawn button that is off after the restart is off because the base is full.
    for (int i = 0; i < 3; ++i)
        Press(*level.spawn);
    ASSERT_EQ(level.base->State(), BaseState::Full);
    level.level->LevelFailed();
    Seconds(2.1);
    ASSERT_TRUE(MergeLevel::Shown(level.failed));
    Press(*MakeButton<KvRestartButton>("Restart", Engine::GameObject::Create("Row")));
    // The old pointers died with the scene. The new base starts with empty tiles and gets its
    // objects from storage; if it computed its state before that, it would count as vacant and the
    // spawn button would be on.
    level = AfterSceneChange();
    EXPECT_EQ(Active(), "Level 1");
    ASSERT_NE(level.base, nullptr);
    EXPECT_EQ(level.base->GetFilledTilesCount(), 3);
    EXPECT_EQ(level.base->State(), BaseState::Full) << "restored before the start computed it";
    EXPECT_FALSE(MergeLevel::Interactable(level.spawn));
}

TEST_F(KvMergerLevelFlowTest, OneNextMovesTheLevelOnOnceEvenWithTwoClicksDuringTheClose) {
    MergeLevel level = Playing();
    level.level->LevelComplete();
    Seconds(2.6);
    ASSERT_TRUE(MergeLevel::Shown(level.complete));
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    auto* next = MakeButton<KvNextButton>("Next", row);
    Press(*next);
    Seconds(0.1);
    // The second press comes a tenth of a second after the first, while the panel is still
    // closing. Both numbers must go from 1 to 2 and not to 3.
    Press(*next);
    EXPECT_EQ(KvGameManager::CurrentLevel(), 2);
    EXPECT_EQ(KvGameManager::LevelNumber(), 2);
    AfterSceneChange();
    EXPECT_EQ(Active(), "Level 2");
    // Checked again after the load, since the move could also be made a second time on the way
    // into the new scene.
    EXPECT_EQ(KvGameManager::CurrentLevel(), 2);
    EXPECT_EQ(KvGameManager::LevelNumber(), 2);
}

TEST_F(KvMergerLevelFlowTest, HomeMovesOnFromAWinButNotFromALoss) {
    // First a loss, where Home must reload level 1, then a win in that reloaded level, where Home
    // must lead on to level 2.
    MergeLevel level = Playing();
    level.level->LevelFailed();
    Seconds(2.6);
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    Press(*MakeButton<KvHomeButton>("Home", row));
    // The wish for the home screen is kept in the level manager's static state, because it has to
    // survive the scene change.
    EXPECT_TRUE(KvLevelManager::ForceHomeScreen());
    level = AfterSceneChange();
    EXPECT_EQ(Active(), "Level 1");
    EXPECT_EQ(KvGameManager::CurrentLevel(), 1);
    // Play has not been pressed in the new scene, so the menu must be up.
    EXPECT_TRUE(MergeLevel::Shown(Engine::FindObjectOfType<KvMainMenu>(true))) << "the home screen waits";

    Press(*level.play);
    Frames(1);
    level.level->LevelComplete();
    Seconds(2.6);
    Press(*MakeButton<KvHomeButton>("Home", Engine::GameObject::Create("Row")));
    AfterSceneChange();
    EXPECT_EQ(Active(), "Level 2");
    EXPECT_EQ(KvGameManager::CurrentLevel(), 2);
    EXPECT_EQ(KvGameManager::LevelNumber(), 2);
}

TEST_F(KvMergerLevelFlowTest, RestartOnTheWonPanelReloadsTheSameLevel) {
    MergeLevel level = Playing();
    level.level->LevelComplete();
    Seconds(2.6);
    Press(*MakeButton<KvRestartButton>("Restart", Engine::GameObject::Create("Row")));
    // Restart takes priority over the win: the flag is set before the scene changes, and the level
    // number stays at 1.
    EXPECT_TRUE(KvLevelManager::RestartTriggered());
    AfterSceneChange();
    EXPECT_EQ(Active(), "Level 1");
    EXPECT_EQ(KvGameManager::CurrentLevel(), 1);
}

TEST_F(KvMergerLevelFlowTest, AGameplayManagerOfAnotherKindIsReportedAndSkipped) {
    // The scene holds a gameplay manager of the general kind, so the lookup finds one, but not of
    // the type the merge level needs.
    Engine::SceneManager::Register("Level 1", [this] { BuildLevel(football, {.mergerUi = false}); });
    MergeLevel level = Load();
    Press(*level.play);
    Frames(1);
    // Two parts meet the wrong manager and report it separately. The level goes on without showing
    // the merge buttons.
    EXPECT_TRUE(Logged("is no KvMergerGameplayUIManager"));
    EXPECT_TRUE(Logged("needs a KvMergerGameplayUIManager"));
    EXPECT_FALSE(MergeLevel::Shown(level.spawn));
}

TEST_F(KvMergerLevelFlowTest, AnUnknownLevelStateNamesItsParameter) {
    Load();
    // Caught by hand because the text matters too: it has to name the parameter and the value. The
    // error reaches the caller of Trigger directly, so no frame is needed.
    try {
        KvLevelStateEvent::Trigger(static_cast<KvLevelState>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'levelState'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("7"), std::string::npos);
    }
}

// Records the order of the fight and the purchase, whatever their record types.
struct CommandOrder : Korvane::Tools::Events::IKvEventListener<KvGameSpecificEvents::KvMergerSpecificEvents>,
                      Korvane::Tools::Events::IKvEventListener<TilesBaseEvent> {
    // The event type is spelled out because this object is a listener of two kinds, and each kind
    // is registered separately.
    CommandOrder() {
        Korvane::Tools::Events::KvEventManager::AddListener<KvGameSpecificEvents::KvMergerSpecificEvents>(
            this);
        Korvane::Tools::Events::KvEventManager::AddListener<TilesBaseEvent>(this);
    }
    // The event manager would otherwise keep a pointer to a spy that ends with its test.
    ~CommandOrder() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvGameSpecificEvents::KvMergerSpecificEvents>(
            this);
        Korvane::Tools::Events::KvEventManager::RemoveListener<TilesBaseEvent>(this);
    }
    // The two overloads write into one list, so the order across both event types is kept.
    void OnKvEvent(KvGameSpecificEvents::KvMergerSpecificEvents) override { order.push_back("fight"); }
    void OnKvEvent(TilesBaseEvent) override { order.push_back("purchase"); }
    std::vector<std::string> order;
};

TEST_F(KvMergerLevelFlowTest, TheTestKeysSendTheFightBeforeThePurchaseAndPayNothing) {
    KvGameManager::SetPoints(100);
    MergeLevel level = Playing();
    Engine::GameObject::Create("Tester")->AddComponent<KvMergerGameEventTester>();
    // Made after Play was pressed, so events from loading and starting the level are not in the
    // list.
    CommandOrder spy;
    // Both keys are tapped before a single frame runs. The tester therefore finds them together,
    // and the order in the list is the one in which it sends its events.
    Engine::Testing::InputDriver::TapKey(Engine::Key::N);
    Engine::Testing::InputDriver::TapKey(Engine::Key::Space);
    Frames(1);
    EXPECT_EQ(spy.order, (std::vector<std::string>{"fight", "purchase"}));
    EXPECT_EQ(level.base->GetFilledTilesCount(), 1) << "the purchase went to the player's base";
    // The event spawns without going through the button, which is where the price of 40 would be
    // taken.
    EXPECT_EQ(KvGameManager::Points(), 100);
}

TEST_F(KvMergerLevelFlowTest, TheLoadingBarFadesInAndShowsTheBuildingWhenItCompletes) {
    // Inactive until all fields are set, so that the component's activation finds its images,
    // slider and fade panel.
    Engine::GameObject* root = Engine::GameObject::Create("Loading", false);
    auto* fade = Engine::GameObject::Create("Fade", false)->AddComponent<KvFadePanel>();
    fade->image = fade->GetGameObject().AddComponent<Engine::Image>();
    auto* loading = root->AddComponent<KvMergerLoading>();
    loading->slider = root->AddComponent<Engine::Slider>();
    loading->sliderHandle = root->AddComponent<Engine::Image>();
    loading->buildingImage = Engine::GameObject::Create("Building")->AddComponent<Engine::Image>();
    loading->buildingImage->SetSprite("SmallHouse");
    loading->bigBuilding = "BigHouse";
    loading->fadePanel = fade;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(fade->image->Color().a, 1.0f) << "from black";
    Seconds(0.6);
    EXPECT_FALSE(fade->GetGameObject().ActiveSelf()) << "faded out, then hidden";

    KvLoadingEvent::UpdateProgress(0.5f);
    EXPECT_EQ(loading->buildingImage->Sprite(), "SmallHouse");
    // Just under 1 already counts as complete, so a progress value that stops short of 1 through
    // rounding still ends the loading.
    KvLoadingEvent::UpdateProgress(0.995f);
    EXPECT_FALSE(loading->sliderHandle->Enabled());
    EXPECT_EQ(loading->buildingImage->Sprite(), "BigHouse");
    // The two waits bracket the delay: nothing at 0.45 seconds, and the fade has started by 0.55.
    Seconds(0.45);
    EXPECT_FALSE(fade->GetGameObject().ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(fade->GetGameObject().ActiveSelf()) << "half a second later the fade-in starts";
    Seconds(0.6);
    EXPECT_FLOAT_EQ(fade->image->Color().a, 1.0f);

    // Reactivated, it completes again: the completion is subscribed once per activation.
    root->SetActive(false);
    root->SetActive(true);
    // Set back to the small picture, so that a second completion can be seen to change it.
    loading->buildingImage->SetSprite("SmallHouse");
    KvLoadingEvent::UpdateProgress(1.0f);
    EXPECT_EQ(loading->buildingImage->Sprite(), "BigHouse");
    // A second subscription left over from the first activation would make this 2.
    EXPECT_EQ(loading->onProgressComplete.Count(), 1u);
}

} // namespace
