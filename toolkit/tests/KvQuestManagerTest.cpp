// The quest manager with quest assets from files: the save's shape and key, giving and tracking,
// progress and completion through a tracker, claiming once, and the save across a restart, including a
// stored text that cannot be read.
#include "toolkit/tests/QuestTestAssets.h"
#include "toolkit/tests/RecordSpy.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/systems/quest_system/KvGemsReward.h"
#include "toolkit/systems/quest_system/KvQuestGiver.h"
#include "toolkit/systems/quest_system/KvQuestManagerEvent.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

using namespace Korvane::Systems::Quest;
using KvTest::ObjectiveSpec;
using KvTest::QuestSpec;
using KvTest::TestTracker;

namespace {

// Quests are written as asset files, loaded, and handed to a manager, which restores the stored
// state and gives the active quests as it starts. The tests then act through trackers, givers or
// Claim and compare the asset objects with the JSON in the preferences. The saved state sits in
// those preferences, so a new manager over freshly loaded assets stands for a later run.
class KvQuestManagerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = std::make_unique<KvTest::QuestTestAssets>();
    }
    void TearDown() override {
        // Released before the base class tears down, the reverse of the order in SetUp.
        assets.reset();
        EngineFixture::TearDown();
    }

    static std::string Stored() { return Engine::Prefs::GetString(KvQuestManager::QuestKey()); }
    // The tracker of one objective of a quest.
    static TestTracker* TrackerOf(const std::shared_ptr<KvQuestSo>& quest, std::size_t objective = 0) {
        // Gives null when the objective has no tracker or one of another class, so tests that are
        // unsure check the result first. An objective index out of range throws.
        return dynamic_cast<TestTracker*>(quest->Objectives().at(objective)->Tracker());
    }
    // A later run: the manager and the loaded assets are gone, the store stays.
    KvQuestManager* Restart(const std::vector<std::string>& paths) {
        // The old manager has to be gone at once, since the new one is made within this same call.
        Engine::DestroyImmediate(&KvQuestManager::Instance()->GetGameObject());
        // Without this, loading could hand back the objects of the earlier run, and state left in
        // memory would pass for state read from the store.
        KvTest::QuestTestAssets::ForgetLoadedAssets();
        std::vector<std::shared_ptr<KvQuestSo>> quests;
        for (const std::string& path : paths)
            quests.push_back(Engine::Assets::Load<KvQuestSo>(path));
        return KvTest::MakeQuestManager(quests);
    }

    std::unique_ptr<KvTest::QuestTestAssets> assets;
};

TEST_F(KvQuestManagerTest, SavesCompactJsonUnderTheApplicationIdentifierAndQuestSuffix) {
    // The identifier is global to the process, so it is put back at the end for the tests that
    // follow.
    const std::string previous = Engine::Application::Identifier();
    Engine::Application::SetIdentifier("com.example.quests");
    // The file holds the texts JSON-escaped; the save escapes them again.
    auto first = assets->Quest(QuestSpec(7)
                                   .Title(R"(Say \"hi\")")
                                   .Describe(R"(back\\slash)")
                                   .Objective(1, "Wave")
                                   .Objective(2, "Nod"));
    auto second = assets->Quest(QuestSpec(9).Title("Empty").Describe("").Complete());
    KvTest::MakeQuestManager({first, second});

    EXPECT_EQ(KvQuestManager::QuestKey(), "com.example.questsKvQuest");
    // Compares the whole text, which pins the field order, the lack of spaces, and 0.0 for a
    // progress of zero. Quests that are not active are saved too, and one without objectives gets
    // an empty array.
    EXPECT_EQ(Engine::Prefs::GetString("com.example.questsKvQuest"),
              R"({"items":[{"id":7,"title":"Say \"hi\"","description":"back\\slash","isComplete":false,)"
              R"("isClaimed":false,"isActive":false,"objectives":[{"id":1,"objectiveDescription":"Wave",)"
              R"("isCompleted":false,"currentProgress":0.0},{"id":2,"objectiveDescription":"Nod",)"
              R"("isCompleted":false,"currentProgress":0.0}]},{"id":9,"title":"Empty","description":"",)"
              R"("isComplete":true,"isClaimed":false,"isActive":false,"objectives":[]}]})");
    EXPECT_TRUE(Logged(Stored(), Engine::LogLevel::Info)) << "each saved text goes to the log";
    Engine::Application::SetIdentifier(previous);
}

// Each announcement sees the list as it stands when the save is made.
struct ActiveCountAtEachSave : Korvane::Tools::Events::IKvEventListener<KvQuestManagerEvent> {
    // Registers on construction and unregisters on destruction, so the listener hears exactly the
    // saves made during its own lifetime.
    ActiveCountAtEachSave() {
        Korvane::Tools::Events::KvEventManager::AddListener<KvQuestManagerEvent>(this);
    }
    ~ActiveCountAtEachSave() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvQuestManagerEvent>(this);
    }
    void OnKvEvent(KvQuestManagerEvent) override {
        // An announcement can come while no manager instance is available; it is then counted as
        // an empty list.
        counts.push_back(KvQuestManager::HasInstance() ? KvQuestManager::Instance()->activeQuests.size() : 0);
    }
    std::vector<std::size_t> counts;
};

TEST_F(KvQuestManagerTest, FirstRunWritesTheAssetsAsTheyAreThenGivesTheActiveOnes) {
    auto a = assets->Quest(QuestSpec(1).Active().Objective(1));
    auto b = assets->Quest(QuestSpec(2));
    auto c = assets->Quest(QuestSpec(3).Active().Objective(1).Objective(2));
    // Has to exist before the manager, because the saves of interest are made while the manager
    // starts.
    ActiveCountAtEachSave saves;
    KvQuestManager* manager = KvTest::MakeQuestManager({a, b, c});

    // The first save is made before any quest is given. Giving a then saves with one active quest,
    // and giving c with two; b is not active and causes no save.
    EXPECT_EQ(saves.counts, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(manager->activeQuests, (std::vector<std::shared_ptr<KvQuestSo>>{a, c}));
    // One objective of a plus two of c; b has none and is not given.
    EXPECT_EQ(TestTracker::inits, 3) << "one tracker per objective of the active quests";
    for (const auto& objective : c->Objectives()) {
        ASSERT_NE(objective->Tracker(), nullptr);
        EXPECT_EQ(objective->Tracker()->GetTransform().Parent(), &manager->GetTransform());
        EXPECT_EQ(objective->Tracker()->Objective(), objective);
    }
}

TEST_F(KvQuestManagerTest, TrackerProgressIsAFractionAndATotalOfZeroStoresZero) {
    auto quest = assets->Quest(QuestSpec(1).Active().Objective(1));
    KvTest::MakeQuestManager({quest});
    TestTracker* tracker = TrackerOf(quest);
    ASSERT_NE(tracker, nullptr);

    // 3 of 4 is stored as 0.75.
    tracker->SaveProgress(3, 4);
    EXPECT_FLOAT_EQ(quest->Objectives()[0]->currentProgress, 0.75f);
    EXPECT_NE(Stored().find("\"currentProgress\":0.75"), std::string::npos);

    tracker->SaveProgress(0, 0);
    EXPECT_EQ(quest->Objectives()[0]->currentProgress, 0.0f)
        << "not NaN, which would read back as NaN for good";
    EXPECT_NE(Stored().find("\"currentProgress\":0.0"), std::string::npos);
    // A negative total counts like zero: 5 / -2 would otherwise store -2.5.
    tracker->SaveProgress(5, -2);
    EXPECT_EQ(quest->Objectives()[0]->currentProgress, 0.0f);
}

TEST_F(KvQuestManagerTest, CompletingTheLastObjectiveCompletesTheQuestInOrderAndRemovesTheTracker) {
    auto quest = assets->Quest(QuestSpec(1).Active().Objective(1).Objective(2));
    KvTest::MakeQuestManager({quest});
    std::vector<std::string> order;
    // Created after the manager, so the saves made at start-up are not in the count.
    KvTest::RecordSpy<KvQuestManagerEvent> saves;
    const auto onQuest = KvQuestSo::OnQuestComplete.Add([&](std::shared_ptr<KvQuestSo> q) {
        EXPECT_EQ(q, quest);
        order.push_back("quest complete, saves so far " + std::to_string(saves.records.size()));
    });
    const auto onObjective = KvQuestObjectiveSo::OnCompletion.Add([&](std::shared_ptr<KvQuestObjectiveSo> o) {
        order.push_back("objective " + std::to_string(o->id) + ", saves so far " +
                        std::to_string(saves.records.size()));
    });

    TrackerOf(quest, 0)->Complete();
    EXPECT_FALSE(quest->isComplete);
    TestTracker* last = TrackerOf(quest, 1);
    // Taken before the completion, because the tracker pointer must not be used once its object is
    // destroyed. The reference can still be tested afterwards and then reads as empty.
    const Engine::Ref<Engine::GameObject> lastObject = &last->GetGameObject();
    last->Complete();
    // Gives the removal of the tracker's object a frame to take effect.
    Frames(1);

    EXPECT_TRUE(quest->isComplete);
    // An objective announces itself after its save, but the quest announces itself before it.
    // Completing objective 1 makes save 1. Completing objective 2 first completes the quest, still
    // at one save, then makes save 2, and only then reports the objective.
    EXPECT_EQ(order,
              (std::vector<std::string>{"objective 1, saves so far 1", "quest complete, saves so far 1",
                                        "objective 2, saves so far 2"}));
    EXPECT_FALSE(lastObject) << "the tracker's object is gone";
    EXPECT_NE(Stored().find("\"isComplete\":true"), std::string::npos);
    // The events are static and outlive the test, while the handlers refer to its local variables,
    // so both have to be removed before those go out of scope.
    KvQuestSo::OnQuestComplete.Remove(onQuest);
    KvQuestObjectiveSo::OnCompletion.Remove(onObjective);
}

TEST_F(KvQuestManagerTest, AClaimPaysEachRewardOnceAndASecondClaimPaysNothing) {
    auto quest = assets->Quest(QuestSpec(1).Active().Complete().Points(50).Points(25).Gems(4));
    KvQuestManager* manager = KvTest::MakeQuestManager({quest});
    EXPECT_TRUE(quest->HasPointsReward());
    // Rewards of one kind are added up: 50 + 25.
    EXPECT_EQ(quest->GetPointsRewardsValue(), 75);
    EXPECT_EQ(quest->GetGemsRewardsValue(), 4);
    int gems = 0;
    // The gems arrive as an event carrying the amount, so the test keeps its own sum.
    const auto onGems = KvGemsReward::OnGettingGemsReward.Add([&](int g) { gems += g; });
    EXPECT_TRUE(manager->HasClaimableQuest());

    manager->Claim(quest);
    EXPECT_EQ(KvGameManager::Points(), 75);
    EXPECT_EQ(gems, 4);
    EXPECT_TRUE(quest->isClaimed);
    // One line for each reward, two for points and one for gems; the two point rewards are applied
    // separately, not merged.
    EXPECT_EQ(Engine::Log::Count("Applied"), 3);
    EXPECT_FALSE(manager->HasClaimableQuest());
    const std::string saved = Stored();

    // Drops the lines of the first claim, so that whatever is found below comes from the second.
    Engine::Log::ClearCaptured();
    manager->Claim(quest);
    EXPECT_EQ(KvGameManager::Points(), 75) << "claimed already";
    EXPECT_EQ(gems, 4);
    EXPECT_EQ(Engine::Log::Count("Applied"), 0);
    // Each save logs its text, so the absence of a line with this beginning means that no save was
    // made.
    EXPECT_FALSE(Logged("{\"items\"", Engine::LogLevel::Info)) << "nothing changed, nothing saved";
    KvGemsReward::OnGettingGemsReward.Remove(onGems);
}

TEST_F(KvQuestManagerTest, OnlyACompleteQuestCanBeClaimedAndRewardsOfNoKindSumToZero) {
    auto quest = assets->Quest(QuestSpec(1).Active().Points(10));
    KvQuestManager* manager = KvTest::MakeQuestManager({quest});
    // The quest is active and has a reward, so being incomplete is the only thing that holds the
    // claim back.
    manager->Claim(quest);
    EXPECT_EQ(KvGameManager::Points(), 0);
    EXPECT_FALSE(quest->isClaimed);
    EXPECT_FALSE(quest->HasGemsReward());
    EXPECT_EQ(quest->GetGemsRewardsValue(), 0);
}

TEST_F(KvQuestManagerTest, AQuestGivenTwiceIsListedOnceAndTrackedOnce) {
    auto quest = assets->Quest(QuestSpec(1).Objective(1));
    KvQuestManager* manager = KvTest::MakeQuestManager({quest});
    auto* giver = Engine::GameObject::Create("Giver")->AddComponent<KvQuestGiver>();
    auto* other = Engine::GameObject::Create("Other Giver")->AddComponent<KvQuestGiver>();
    giver->quest = quest;
    other->quest = quest;

    giver->GiveQuest();
    other->GiveQuest();
    EXPECT_EQ(manager->activeQuests.size(), 1u);
    EXPECT_TRUE(quest->isActive);
    // Counts trackers ever initialised, while the next check counts those existing now. A second
    // tracker that was made and then thrown away would show up only here.
    EXPECT_EQ(TestTracker::inits, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<TestTracker>().size(), 1u);
}

TEST_F(KvQuestManagerTest, HasClaimableQuestLooksOnlyAtActiveQuests) {
    auto waiting = assets->Quest(QuestSpec(1).Complete());
    KvQuestManager* manager = KvTest::MakeQuestManager({waiting});
    EXPECT_FALSE(manager->HasClaimableQuest()) << "complete, but never given";
    manager->AddToActiveQuest(waiting);
    EXPECT_TRUE(manager->HasClaimableQuest());
    // Takes the quest off the list and clears its active flag, so it stops being claimable.
    manager->RemoveFromActiveQuest(waiting);
    EXPECT_FALSE(manager->HasClaimableQuest());
    EXPECT_FALSE(waiting->isActive);
}

TEST_F(KvQuestManagerTest, AnObjectiveWithoutATrackerTemplateIsReportedAndTheRestOfTheQuestIsGiven) {
    // The first objective names no template and the third names one that does not exist. The good
    // one sits between them, so the test fails if tracking stops at the first problem.
    auto quest = assets->Quest(
        QuestSpec(1).Objective(1, "Untracked", "").Objective(2).Objective(3, "Unknown", "NoSuchTemplate"));
    KvQuestManager* manager = KvTest::MakeQuestManager({quest});
    manager->AddToActiveQuest(quest);

    EXPECT_TRUE(Logged("objective 1 (\"Untracked\") has no progress tracker template"));
    EXPECT_TRUE(Logged("objective 3 (\"Unknown\") names the tracker template \"NoSuchTemplate\""));
    EXPECT_EQ(manager->activeQuests.size(), 1u);
    const auto objectives = quest->Objectives();
    EXPECT_FALSE(objectives[0]->isTracking);
    EXPECT_TRUE(objectives[1]->isTracking);
    EXPECT_FALSE(objectives[2]->isTracking);
    // The failed objectives do not hold back the quest as a whole.
    EXPECT_NE(Stored().find("\"isActive\":true"), std::string::npos) << "the quest was given and saved";
}

TEST_F(KvQuestManagerTest, AnObjectiveWithoutAQuestCompletesButNothingIsSavedForIt) {
    assets->WriteRaw("Quests/Objectives/Loose.json", R"({"id":5,"objectiveDescription":"Loose"})");
    // Loaded directly and not through a quest's objectives list, so no quest owns it.
    auto loose = Engine::Assets::Load<KvQuestObjectiveSo>("Quests/Objectives/Loose.json");
    // A manager is present, so the missing save comes from the objective having no quest and not
    // from there being nobody to save.
    KvTest::MakeQuestManager({});
    int completions = 0;
    const auto token = KvQuestObjectiveSo::OnCompletion.Add([&](auto) { ++completions; });
    KvTest::RecordSpy<KvQuestManagerEvent> saves;

    loose->CompleteObjective();
    EXPECT_TRUE(loose->isCompleted);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(saves.records.empty());
    KvQuestObjectiveSo::OnCompletion.Remove(token);
}

TEST_F(KvQuestManagerTest, TheSaveCarriesProgressAcrossARestartAndSkipsWhatNoLongerMatches) {
    // Write only creates the file and returns its path, which lets the same quest be loaded now
    // and again after the restart.
    const std::string first = assets->Write(QuestSpec(1).Active().Objective(1).Objective(2));
    const std::string second = assets->Write(QuestSpec(2).Title("Second").Objective(1));
    auto q1 = Engine::Assets::Load<KvQuestSo>(first);
    KvTest::MakeQuestManager({q1, Engine::Assets::Load<KvQuestSo>(second)});
    // Leaves objective 1 at 1 / 2 = 0.5, so the quest stays incomplete although objective 2 is
    // completed next.
    TrackerOf(q1, 0)->SaveProgress(1, 2);
    TrackerOf(q1, 1)->Complete();
    Frames(1);

    // The second quest's file is gone from the game; a third one is new, with no record yet.
    const std::string third =
        assets->Write(QuestSpec(3).Complete().Objective(1, "Do it", KvTest::TestTrackerTemplate, 0.5f));
    // The stored record of quest 2 has no asset to go to and is passed over; quest 3 has an asset
    // but no record.
    KvQuestManager* manager = Restart({first, third});
    auto again = manager->totalQuests[0];
    ASSERT_NE(again, q1) << "a fresh asset object, filled from the store";
    EXPECT_TRUE(again->isActive);
    EXPECT_FLOAT_EQ(again->Objectives()[0]->currentProgress, 0.5f);
    EXPECT_TRUE(again->Objectives()[1]->isCompleted);
    EXPECT_FALSE(again->isComplete);
    EXPECT_EQ(manager->activeQuests.size(), 1u);
    EXPECT_TRUE(manager->totalQuests[1]->isComplete) << "no record: the asset keeps its own state";
    // This 0.5 comes from the quest's own file, not from the store.
    EXPECT_FLOAT_EQ(manager->totalQuests[1]->Objectives()[0]->currentProgress, 0.5f);
    // A save is built from the quests the manager holds now, so the record of a removed quest is
    // lost with the first save after the removal.
    EXPECT_EQ(Stored().find("\"Second\""), std::string::npos) << "the saves now list the present quests";
}

TEST_F(KvQuestManagerTest, AnUnreadableSaveIsReportedAndKeptUntilTheFirstProgress) {
    const std::string path = assets->Write(QuestSpec(1).Active().Objective(1));
    // Three different failures: JSON that breaks off, valid JSON without the items list, and an id
    // of the wrong type.
    const std::vector<std::string> unreadable = {"{\"items\":[{\"id\":1,", "{\"quests\":[]}",
                                                 "{\"items\":[{\"id\":\"one\"}]}"};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        // The progress saved in the previous round sits on the loaded asset, so each round needs
        // fresh ones.
        KvTest::QuestTestAssets::ForgetLoadedAssets();
        Engine::Prefs::SetString(KvQuestManager::QuestKey(), text);
        Engine::Log::ClearCaptured();
        KvQuestManager* manager = KvTest::MakeQuestManager({Engine::Assets::Load<KvQuestSo>(path)});

        EXPECT_TRUE(Logged("the stored quests under"));
        // The quest is active and is given at start-up, which normally saves. With an unreadable
        // text that save has to be held back, or the old text would be overwritten before anything
        // had changed.
        EXPECT_EQ(Stored(), text) << "start-up leaves the text alone";
        EXPECT_EQ(manager->activeQuests.size(), 1u) << "the asset's own state applies";
        // 1 of 4 is stored as 0.25.
        TrackerOf(manager->totalQuests[0])->SaveProgress(1, 4);
        EXPECT_NE(Stored().find("\"currentProgress\":0.25"), std::string::npos)
            << "the first change saves afresh";
        // Removed at once, because the next round creates its own manager.
        Engine::DestroyImmediate(&manager->GetGameObject());
    }
}

TEST_F(KvQuestManagerTest, AutoLoadTakesEveryQuestFileOfTheFolderAndABrokenOneIsSkipped) {
    // Written as 2 before 1, while the checks below expect them by id, so the result does not
    // depend on the order of creation.
    assets->Write(QuestSpec(2).Active().Objective(1).Points(5));
    assets->Write(QuestSpec(1));
    // Refers to an objective file that is never written, while quest 4 refers to a reward file
    // with an unknown type. One bad reference drops the whole quest, not just the part that
    // failed.
    assets->WriteRaw("Quests/Quest_3.json", R"({"id":3,"objectives":["Quests/Objectives/Missing.json"]})");
    assets->WriteRaw("Quests/Quest_4.json", R"({"id":4,"rewardsOnCompletion":["Quests/Rewards/Odd.json"]})");
    assets->WriteRaw("Quests/Rewards/Odd.json", R"({"type":"KvCoinsReward","coins":3})");
    // The list is empty and the second argument turns on auto load, so the quests found can only
    // come from the folder.
    KvQuestManager* manager = KvTest::MakeQuestManager({}, true);

    ASSERT_EQ(manager->totalQuests.size(), 2u);
    EXPECT_EQ(manager->totalQuests[0]->id, 1);
    EXPECT_EQ(manager->totalQuests[1]->id, 2);
    EXPECT_EQ(manager->activeQuests.size(), 1u);
    EXPECT_TRUE(Logged("Quest_3.json")) << ErrorLines();
    // The report gives the position of the bad reference within the quest as well as the file.
    EXPECT_TRUE(Logged("objectives[0]"));
    EXPECT_TRUE(Logged("Odd.json"));
    EXPECT_TRUE(Logged("not a reward class"));
}

TEST_F(KvQuestManagerTest, BecomingInactiveResetsTheAssetsOnlyInsideTheEditor) {
    auto quest = assets->Quest(QuestSpec(1).Active().Complete().Objective(1));
    KvQuestManager* manager = KvTest::MakeQuestManager({quest});
    TrackerOf(quest)->SaveProgress(1, 2);
    // Outside the editor, becoming inactive leaves the progress on the assets.
    manager->GetGameObject().SetActive(false);
    EXPECT_TRUE(quest->isComplete);
    EXPECT_FLOAT_EQ(quest->Objectives()[0]->currentProgress, 0.5f);

    // Activated again because the reset hangs on the change to inactive, which has to happen a
    // second time, now with the editor flag set.
    manager->GetGameObject().SetActive(true);
    Engine::Log::SetInsideEditor(true);
    manager->GetGameObject().SetActive(false);
    Engine::Log::SetInsideEditor(false);
    // The reset does not go back to the file, which has the quest complete: completion, progress
    // and tracking are cleared, while the active flag stays.
    EXPECT_FALSE(quest->isComplete);
    EXPECT_TRUE(quest->isActive);
    EXPECT_EQ(quest->Objectives()[0]->currentProgress, 0.0f);
    EXPECT_FALSE(quest->Objectives()[0]->isTracking);
}

} // namespace
