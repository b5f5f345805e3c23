// The quest interface over quest assets from files: rows rebuilt from the active quests at every
// opening, each showing its objectives, progress, rewards and the go or claim button, the claim paying
// once, and the panel button's marker following the manager's announcements.
#include "toolkit/tests/QuestTestAssets.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/systems/quest_system/KvQuestPanel.h"
#include "toolkit/systems/quest_system/KvQuestPanelButton.h"
#include "toolkit/systems/quest_system/KvQuestUI.h"
#include "toolkit/systems/quest_system/KvQuestUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using namespace Korvane::Systems::Quest;
using Engine::GameObject;
using KvTest::QuestSpec;

namespace {

// BuildRow is registered under this name and the panel asks for its rows by it, so both uses must
// go through the one constant.
constexpr const char* RowTemplate = "TestQuestRow";
// One more than the two objectives that the fullest quest here has, so that one row is left over
// to show what happens to an unused one.
constexpr int TemplateObjectiveRows = 3;

// The new object starts active, but under an inactive parent it is still not active in the scene
// until that parent is.
GameObject* Child(const std::string& name, GameObject& parent) {
    return GameObject::Create(name, true, &parent.GetTransform());
}

// Puts the Text on the child first and then T beside it on the same object, which is where TextOf
// later looks for it. When T is Text itself the first component is returned, because adding
// another would leave two on one object. The branch has to be resolved at compile time, since
// returning a Text pointer as some other T would not compile.
template <class T> T* Labelled(const std::string& name, GameObject& parent, const std::string& text) {
    auto* t = Child(name, parent)->AddComponent<Engine::Text>();
    t->SetText(text);
    if constexpr (std::is_same_v<T, Engine::Text>)
        return t;
    else
        return t->GetGameObject().template AddComponent<T>();
}

// One quest row as a scene's template would hold it, every part present and marked "template" until set.
void BuildRow(GameObject& root) {
    // The parts are wired by hand here, so a part added to KvQuestUI needs a line here before a
    // test can read it.
    auto* ui = root.AddComponent<KvQuestUI>();
    ui->title = Labelled<Engine::Text>("Title", root, "template title");
    ui->description = Labelled<Engine::Text>("Description", root, "template description");
    ui->icon = Child("Icon", root)->AddComponent<Engine::Image>();
    // A sprite name that no quest uses, so finding it later proves that the row left the icon
    // alone.
    ui->icon->SetSprite("TemplateIcon");
    for (int i = 0; i < TemplateObjectiveRows; ++i) {
        GameObject* row = Child("Objective " + std::to_string(i), root);
        KvQuestUIObjective objective;
        objective.icon = Child("Icon", *row)->AddComponent<Engine::Image>();
        objective.icon->SetSprite("TemplateTick");
        // The two sprite names differ from each other and from the template's tick, so a check can
        // tell done, open and untouched apart.
        objective.completedSprite = "Done";
        objective.inCompletedSprite = "Open";
        objective.progress = Child("Fill", *row)->AddComponent<Engine::Image>();
        // No quest in these tests yields 0.3: the expected fills are 0.25 and 1, and 0.3 only
        // where the template was kept.
        objective.progress->SetFillAmount(0.3f);
        objective.text = Labelled<Engine::Text>("Text", *row, "template objective");
        ui->objectives.push_back(objective);
    }
    ui->progressSlider = Child("Progress", root)->AddComponent<Engine::Image>();
    ui->goButton = KvTest::MakeButton<KvQuestGoButton>("Go", &root);
    ui->claimButton = KvTest::MakeButton<KvQuestClaimButton>("Claim", &root);
    GameObject* points = Child("Points", root);
    // The holder is the parent of the amount's label, so switching the holder off takes the label
    // out of view with it.
    ui->pointsRewardHolder = points;
    ui->pointsRewardText = Labelled<KvCostText>("Amount", *points, "");
    GameObject* gems = Child("Gems", root);
    ui->gemsRewardHolder = gems;
    ui->gemsRewardText = Labelled<KvCostText>("Amount", *gems, "");
}

// SetUp builds the buttons, the panel and the interface manager, but no quest manager. Each test
// makes its own through Manager once its quests are ready, so the panel button and its marker
// already exist when the first announcement goes out.
class KvQuestUITest : public Engine::Testing::EngineFixture {
protected:
    // Both the marker and the panel start inactive. A marker found active later must therefore
    // have been switched on by an announcement, and a panel found open by a press.
    void SetUp() override {
        EngineFixture::SetUp();
        assets = std::make_unique<KvTest::QuestTestAssets>();
        Engine::Templates::Register(RowTemplate, BuildRow);
        // It has no parent, so it stays active while the panel is hidden. It keeps the button's
        // default action, which the tests rely on to open the panel.
        open = KvTest::MakeButton<KvQuestPanelButton>("Open Quests", nullptr);
        marker = Child("Marker", open->GetGameObject());
        marker->SetActive(false);
        open->claimNotification = marker;
        panel = GameObject::Create("Quest Panel", false)->AddComponent<KvQuestPanel>();
        content = Child("Content", panel->GetGameObject());
        panel->content = content;
        // The panel holds only the template's name, so the template has to be registered before
        // the first opening.
        panel->questUIPrefab = RowTemplate;
        // A child of the panel, so it can be reached only while the panel is open. The action must
        // be set, because the default one opens.
        close = KvTest::MakeButton<KvQuestPanelButton>("Close Quests", &panel->GetGameObject());
        close->SetAction(KvQuestPanelButton::ButtonAction::ClosePanel);
        ui = GameObject::Create("Quest UI")->AddComponent<KvQuestUIManager>();
        ui->questPanel = panel;
    }
    // The quest assets are released while the engine is still up, in the reverse of the order in
    // SetUp.
    void TearDown() override {
        assets.reset();
        EngineFixture::TearDown();
    }

    // Call it after the quests are fully described: making the manager already saves and
    // announces, so the marker can change before this returns.
    KvQuestManager* Manager(std::vector<std::shared_ptr<KvQuestSo>> quests) {
        return KvTest::MakeQuestManager(std::move(quests));
    }
    // Runs one frame after the press, so the checks read the rows of a finished opening.
    void OpenPanel() {
        KvTest::Press(*open);
        Frames(1);
    }
    // Finds a row by its position under the content and dereferences it unchecked, so the index
    // must be below Rows(). The reference is good only until the next opening, which replaces the
    // rows.
    [[nodiscard]] KvQuestUI& Row(int index) const {
        return *content->GetTransform().GetChild(index)->GetGameObject().GetComponent<KvQuestUI>();
    }
    [[nodiscard]] int Rows() const { return content->GetTransform().ChildCount(); }
    // Compares the whole text and accepts information lines only. A search for "2" is therefore
    // not met by a line reading "2000", as a search for a fragment would be.
    static bool LoggedLine(const std::string& line) {
        for (const Engine::LogEntry& entry : Engine::Log::Captured())
            if (entry.level == Engine::LogLevel::Info && entry.text == line)
                return true;
        return false;
    }
    // Reads the Text beside the cost label, which is the string on screen and not the amount
    // behind it.
    static std::string TextOf(const Engine::Ref<KvCostText>& label) {
        return label->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }

    std::unique_ptr<KvTest::QuestTestAssets> assets;
    KvQuestPanelButton* open = nullptr;
    KvQuestPanelButton* close = nullptr;
    GameObject* marker = nullptr;
    KvQuestPanel* panel = nullptr;
    GameObject* content = nullptr;
    KvQuestUIManager* ui = nullptr;
};

TEST_F(KvQuestUITest, ACompleteQuestOffersItsClaimOnceAndTheMarkerFollowsTheSave) {
    auto done = assets->Quest(QuestSpec(1).Active().Complete().Points(40));
    Manager({done});
    // Checked before the panel is opened, so opening it cannot be what switched the marker on.
    EXPECT_TRUE(marker->ActiveSelf()) << "the start-up save announced a quest to claim";
    OpenPanel();
    // An assertion that stops the test, because Row(0) would dereference a child that is not
    // there.
    ASSERT_EQ(Rows(), 1);
    KvQuestUI& row = Row(0);
    EXPECT_TRUE(row.claimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.claimButton->button->Interactable());
    EXPECT_FALSE(row.goButton->GetGameObject().ActiveSelf());

    KvTest::Press(*row.claimButton);
    // The claim pays the quest's 40 points. The button stays in view but no longer takes presses,
    // and the marker goes out without the panel being reopened.
    EXPECT_EQ(KvGameManager::Points(), 40);
    EXPECT_TRUE(row.claimButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.claimButton->button->Interactable());
    EXPECT_FALSE(marker->ActiveSelf());
    // This press goes to a button that is no longer interactable. A second payment would bring the
    // total to 80, so the quest's own state has to refuse it as well.
    KvTest::Press(*row.claimButton);
    EXPECT_EQ(KvGameManager::Points(), 40) << "even a press that got through pays nothing";
}

TEST_F(KvQuestUITest, AQuestInProgressOffersGoWhichClosesThePanel) {
    // One objective and no completion: the quest is active with nothing to claim, so the two
    // buttons swap roles and the marker stays off.
    auto quest = assets->Quest(QuestSpec(1).Active().Objective(1));
    Manager({quest});
    OpenPanel();
    KvQuestUI& row = Row(0);
    EXPECT_FALSE(row.claimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.goButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.goButton->button->Interactable());
    EXPECT_FALSE(marker->ActiveSelf());

    KvTest::Press(*row.goButton);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    // Opened again so that the close button is tried on an open panel. The earlier row is not used
    // past this point, as the opening has replaced it.
    OpenPanel();
    KvTest::Press(*close);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(KvQuestUITest, ObjectiveRowsBeyondTheQuestsObjectivesKeepTheTemplate) {
    auto quest = assets->Quest(QuestSpec(1)
                                   .Title("Gather")
                                   .Describe("Gather things")
                                   .Active()
                                   .Objective(1, "Wood")
                                   .Objective(2, "Stone"));
    Manager({quest});
    const auto objectives = quest->Objectives();
    // The progress is changed after the manager is made but before the opening, which is when the
    // rows read it.
    objectives[0]->currentProgress = 0.25f;
    objectives[1]->currentProgress = 0.5f;
    // Completed while its stored progress is still 0.5, so the objective's own bar and the quest's
    // bar must come out differently below.
    objectives[1]->isCompleted = true;
    OpenPanel();
    KvQuestUI& row = Row(0);

    EXPECT_EQ(row.title->GetText(), "Gather");
    EXPECT_EQ(row.description->GetText(), "Gather things");
    EXPECT_EQ(row.objectives[0].text->GetText(), "Wood");
    EXPECT_FLOAT_EQ(row.objectives[0].progress->FillAmount(), 0.25f)
        << "an open objective shows its progress";
    EXPECT_EQ(row.objectives[0].icon->Sprite(), "Open");
    EXPECT_EQ(row.objectives[1].text->GetText(), "Stone");
    EXPECT_FLOAT_EQ(row.objectives[1].progress->FillAmount(), 1.0f) << "a done objective reads as full";
    EXPECT_EQ(row.objectives[1].icon->Sprite(), "Done");
    // The quest fills indexes 0 and 1 only. Index 2 keeps its text, fill and sprite, and is not
    // cleared or hidden.
    EXPECT_EQ(row.objectives[2].text->GetText(), "template objective");
    EXPECT_FLOAT_EQ(row.objectives[2].progress->FillAmount(), 0.3f);
    EXPECT_EQ(row.objectives[2].icon->Sprite(), "TemplateTick");
    // (0.25 + 0.5) / 2 = 0.375. Had the completed objective counted as full here too, the mean
    // would be (0.25 + 1) / 2 = 0.625.
    EXPECT_FLOAT_EQ(row.progressSlider->FillAmount(), 0.375f) << "the mean of the stored progress";
    EXPECT_EQ(row.icon->Sprite(), "TemplateIcon") << "a quest without an icon keeps the template's";
}

TEST_F(KvQuestUITest, EveryOpeningRebuildsOneRowPerActiveQuest) {
    auto first = assets->Quest(QuestSpec(1).Title("First").Icon("Star").Active());
    auto second = assets->Quest(QuestSpec(2).Title("Second"));
    KvQuestManager* manager = Manager({first, second});
    // The second quest starts inactive and is then added twice. The repeat must be ignored, or the
    // panel would show three rows.
    manager->AddToActiveQuest(second);
    manager->AddToActiveQuest(second);
    // Two openings with no close in between. If the second did not clear the content first, four
    // rows would be left.
    OpenPanel();
    OpenPanel();
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0).title->GetText(), "First");
    EXPECT_EQ(Row(0).icon->Sprite(), "Star");
    EXPECT_EQ(Row(1).title->GetText(), "Second");
    // A mean over no objectives would divide by zero, so the bar has to read 0 and not NaN.
    EXPECT_FLOAT_EQ(Row(1).progressSlider->FillAmount(), 0.0f) << "no objectives: an empty bar";
    EXPECT_TRUE(LoggedLine("2")) << "the second opening found two rows to clear";
}

TEST_F(KvQuestUITest, RewardsShowTheirSumsInShorthandAndAMissingKindHidesItsHolder) {
    // Two rewards of one kind in one quest: 1500 + 500 = 2000, shown as "2K". Showing only the
    // first or the last of them would give another text.
    auto quest = assets->Quest(QuestSpec(1).Active().Points(1500).Points(500));
    auto gems = assets->Quest(QuestSpec(2).Active().Gems(3));
    Manager({quest, gems});
    OpenPanel();
    EXPECT_TRUE(Row(0).pointsRewardHolder->ActiveSelf());
    EXPECT_EQ(TextOf(Row(0).pointsRewardText), "2K");
    // The log line carries the full sum, while the label carries the shortened one.
    EXPECT_TRUE(LoggedLine("2000"));
    EXPECT_FALSE(Row(0).gemsRewardHolder->ActiveSelf());
    EXPECT_FALSE(Row(1).pointsRewardHolder->ActiveSelf());
    // Amounts below a thousand are written out as they are.
    EXPECT_EQ(TextOf(Row(1).gemsRewardText), "3");
}

TEST_F(KvQuestUITest, TheMarkerFollowsTheLastAnnouncementNotTheButtonsActivation) {
    auto quest = assets->Quest(QuestSpec(1).Active().Complete());
    KvQuestManager* manager = Manager({quest});
    EXPECT_TRUE(marker->ActiveSelf());
    // While the button is inactive it does not hear announcements, so the claim made next goes
    // past it.
    open->GetGameObject().SetActive(false);
    // Claimed on the manager directly, with no panel or row involved, so only the announcement
    // could change the marker.
    manager->Claim(quest);
    open->GetGameObject().SetActive(true);
    EXPECT_TRUE(marker->ActiveSelf()) << "the claim's announcement came while the button was away";
    // Saving announces the current state again. The quest is claimed by now, and the listening
    // button switches its marker off.
    manager->SaveQuestsInfoFromAssets();
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(KvQuestUITest, MissingPiecesAreReportedAndOnlyTheirCallIsSkipped) {
    auto quest = assets->Quest(QuestSpec(1).Active());
    Manager({quest});
    // Only the manager's link is cut. The panel still exists and can be linked again below.
    ui->questPanel = nullptr;
    OpenPanel();
    EXPECT_TRUE(Logged("has no quest panel")) << ErrorLines();

    ui->questPanel = panel;
    OpenPanel();
    // Taken while the manager still exists, because the row's button is what has to cope with its
    // absence.
    KvQuestGoButton* go = Row(0).goButton.Get();
    // Destroyed at once, so that the manager is already gone when the press on the next line
    // arrives.
    Engine::DestroyImmediate(&ui->GetGameObject());
    KvTest::Press(*go);
    EXPECT_TRUE(Logged("has no quest interface manager"));
    // The go button closes the panel through the interface manager, so without one the panel stays
    // open.
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
}

} // namespace
