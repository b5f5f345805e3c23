// The profile, offline earnings and quests demo played through the pointer and the keyboard: a first run
// over a data folder last active hours ago fills the profile form, claims the time away and finishes and
// claims a quest; a second run over the same store finds the profile and the quests as they were left.
#include "demos/DemoScenes.h"
#include "demos/toolkit_profile_quests/ToolkitProfileAndQuestsScene.h"
#include "toolkit/shared/user_data/KvGenderSelection.h"
#include "toolkit/shared/user_data/KvUsernameSelection.h"
#include "toolkit/systems/offline_earnings/KvOfflineEarningManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/ManualWallClock.h"
#include "tests/NamedObjects.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using Engine::GameObject;
using Engine::Testing::UiDriver;
using Names = ToolkitProfileAndQuestsScene::Names;

namespace {

const Engine::DateTime Now = Engine::DateTime::FromParts(2026, 6, 15, 18, 30, 0);
constexpr double HoursAway = 5.0;

class ToolkitProfileAndQuestsEndToEndTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DemoScenes::RegisterAll();
        // The data folder of a player last seen hours ago.
        Engine::Prefs::SetString("KvLastActiveTime",
                                 KvOfflineEarningManager::FormatTime(Now.AddHours(-HoursAway)));
        StartRun();
    }
    void TearDown() override {
        Engine::Assets::ClearCache();
        EngineFixture::TearDown();
    }

    // A run of the demo as a fresh process has it: the shared profile choices empty, the quest assets
    // read from their files again.
    void StartRun() {
        KvUsernameSelection::SetUserName(std::nullopt);
        KvGenderSelection::SetSelectedGender(Gender::None);
        Engine::Assets::ClearCache();
        Engine::SceneManager::LoadScene(std::string(ToolkitProfileAndQuestsScene::Name));
        Frames(2);
    }
    // Quits (the quit signal stores the time), then starts the demo again over the same store.
    void Restart() {
        runtime->Shutdown();
        runtime.reset();
        Engine::Prefs::Install(Engine::Prefs::Uninstall());
        Engine::Runtime::Options options;
        options.virtualClock = true;
        options.frameTime = kFrameTime;
        runtime = std::make_unique<Engine::Runtime>(options);
        StartRun();
    }

    // Hidden objects count too; the first one of that name.
    static GameObject& Find(std::string_view name) { return E2e::FindNamed(name); }
    static GameObject& FindIn(GameObject& parent, std::string_view name) {
        Engine::Transform* child = parent.GetTransform().Find(std::string(name));
        if (!child) {
            ADD_FAILURE() << parent.Name() << " has no " << name;
            std::abort();
        }
        return child->GetGameObject();
    }
    static bool Shown(std::string_view name) { return Find(name).ActiveInHierarchy(); }
    // Presses a control where a finger would; false when nothing there acted.
    bool Click(GameObject& object) {
        auto* button = object.GetComponent<Engine::Button>();
        const bool acted = button && UiDriver::Click(*button);
        Frames(1);
        return acted;
    }
    bool Click(std::string_view name) { return Click(Find(name)); }
    bool Click(const std::string& name) { return Click(Find(name)); }
    // Edits the name field as a player would: clear it, type, press Enter.
    void TypeName(const std::string& text) {
        auto* field = Find(Names::NameField).GetComponent<Engine::InputField>();
        UiDriver::Click(*field);
        ASSERT_TRUE(field->IsFocused());
        auto& ui = runtime->Get<Engine::UiSystem>();
        while (!field->Text().empty())
            ui.Backspace();
        ui.TypeText(text);
        ui.Submit();
        Frames(1);
    }
    static std::string TextOf(std::string_view name) {
        return Find(name).GetComponent<Engine::Text>()->GetText();
    }
    static std::string TextOf(GameObject& object) { return object.GetComponent<Engine::Text>()->GetText(); }

    static GameObject& Row(int index) {
        return Find(Names::QuestRows).GetTransform().GetChild(index)->GetGameObject();
    }
    static int Rows() { return Find(Names::QuestRows).GetTransform().ChildCount(); }
    static float ObjectiveFill(GameObject& row, int objective) {
        GameObject& line = FindIn(row, "Objective " + std::to_string(objective));
        return FindIn(FindIn(line, "Progress"), "Fill").GetComponent<Engine::Image>()->FillAmount();
    }
    static bool Usable(GameObject& control) {
        return control.ActiveInHierarchy() && control.GetComponent<Engine::Button>()->Interactable();
    }

    // Saves a profile and claims the time away, which clears the pop-ups of a first start.
    void PassTheStartPanels() {
        TypeName("Cara");
        ASSERT_TRUE(Click(Names::Female));
        ASSERT_TRUE(Click(Names::SaveProfile));
        Seconds(0.6);
        ASSERT_TRUE(Click(Names::ClaimOffline));
    }

    Engine::ManualWallClock clock{Now};
};

TEST_F(ToolkitProfileAndQuestsEndToEndTest, AFirstRunFillsTheProfileClaimsTheTimeAwayAndAQuestOnce) {
    // The form is on top; the offline panel waits under it.
    ASSERT_TRUE(Shown(Names::ProfileForm));
    EXPECT_TRUE(Shown(Names::OfflinePanel));
    EXPECT_EQ(TextOf(Names::OfflineAmount), "+5");
    EXPECT_FALSE(Click(Names::SaveProfile)) << "no name and no gender yet";

    TypeName("Al1ce");
    EXPECT_TRUE(Shown(Names::NameInfo));
    EXPECT_EQ(TextOf(Names::NameInfo), "Username Must Only Contain Letters.");
    TypeName("Alice");
    EXPECT_FALSE(Shown(Names::NameInfo));
    EXPECT_FALSE(Click(Names::SaveProfile)) << "still no gender";
    ASSERT_TRUE(Click(Names::Female));
    EXPECT_TRUE(FindIn(Find(Names::Female), "Chosen").ActiveSelf());
    TypeName("9lives");
    EXPECT_EQ(TextOf(Names::NameInfo), "Username Must Start With A Letter");
    ASSERT_TRUE(Click(Names::SaveProfile)) << "the earlier valid name stands";
    Seconds(0.6);
    EXPECT_FALSE(Shown(Names::ProfileForm));
    EXPECT_EQ(TextOf(Names::ProfileLine), "Profile: Alice, Female, since 6/15/2026");

    // The five hours away pay five points, once; the claim stores the time.
    ASSERT_TRUE(Click(Names::ClaimOffline));
    EXPECT_FALSE(Shown(Names::OfflinePanel));
    EXPECT_EQ(TextOf(Names::PointsLine), "Points: 5");
    EXPECT_EQ(Engine::Prefs::GetString("KvLastActiveTime"), "06/15/2026 18:30:00");

    // The star collector moves on by the star button and is claimed once in the panel.
    ASSERT_TRUE(Click(Names::OpenQuests));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(TextOf(FindIn(Row(0), Names::RowTitle)), "Star collector");
    EXPECT_TRUE(Usable(FindIn(Row(0), Names::RowGo)));
    EXPECT_FALSE(FindIn(Row(0), Names::RowClaim).ActiveSelf());
    ASSERT_TRUE(Click(FindIn(Row(0), Names::RowGo))) << "go closes the panel";
    EXPECT_FALSE(Shown(Names::QuestPanel));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click(Names::CollectStar));
    EXPECT_TRUE(Shown(Names::QuestMarker));

    ASSERT_TRUE(Click(Names::OpenQuests));
    EXPECT_FLOAT_EQ(ObjectiveFill(Row(0), 1), 1.0f);
    ASSERT_TRUE(Click(FindIn(Row(0), Names::RowClaim)));
    EXPECT_EQ(TextOf(Names::PointsLine), "Points: 80");
    EXPECT_FALSE(Usable(FindIn(Row(0), Names::RowClaim)));
    EXPECT_TRUE(FindIn(Row(0), Names::RowClaim).ActiveSelf());
    EXPECT_FALSE(Click(FindIn(Row(0), Names::RowClaim)));
    EXPECT_EQ(TextOf(Names::PointsLine), "Points: 80");
    EXPECT_FALSE(Shown(Names::QuestMarker));
    ASSERT_TRUE(Click(Names::CloseQuests));
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(ToolkitProfileAndQuestsEndToEndTest, ASecondRunKeepsTheProfileAndTheQuestProgress) {
    TypeName("Bob");
    ASSERT_TRUE(Click(Names::Male));
    ASSERT_TRUE(Click(Names::SaveProfile));
    Seconds(0.6);
    ASSERT_TRUE(Click(Names::ClaimOffline));
    ASSERT_TRUE(Click(Names::GiveBonus));
    ASSERT_TRUE(Click(Names::CollectStar));
    clock.Advance(Engine::TimeSpan::FromMinutes(20));

    Restart();
    EXPECT_TRUE(Shown(Names::ProfileForm)) << "it closes through its scale-out";
    Seconds(0.6);
    EXPECT_FALSE(Shown(Names::ProfileForm)) << "a stored profile closes the form by itself";
    EXPECT_EQ(TextOf(Names::ProfileLine), "Profile: Bob, Male, since 6/15/2026");
    EXPECT_FALSE(Shown(Names::OfflinePanel)) << "twenty minutes away earn nothing";
    EXPECT_EQ(TextOf(Names::PointsLine), "Points: 5");

    ASSERT_TRUE(Click(Names::OpenQuests));
    ASSERT_EQ(Rows(), 2) << "the bonus quest is still given";
    EXPECT_FLOAT_EQ(ObjectiveFill(Row(0), 1), 1.0f / 3.0f);
    EXPECT_EQ(TextOf(FindIn(Row(1), Names::RowTitle)), "Bonus round");
    EXPECT_FLOAT_EQ(ObjectiveFill(Row(1), 1), 0.5f);
    EXPECT_FLOAT_EQ(ObjectiveFill(Row(1), 2), 0.2f);
    ASSERT_TRUE(Click(Names::CloseQuests));

    // Counting goes on from the stored progress.
    ASSERT_TRUE(Click(Names::CollectStar));
    ASSERT_TRUE(Click(Names::CollectStar));
    EXPECT_TRUE(Shown(Names::QuestMarker));
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(ToolkitProfileAndQuestsEndToEndTest, TheVersusScreenPutsThePickedCharacterAgainstTheOther) {
    // The first two characters of the shipped folder.
    std::vector<std::string> names;
    for (const std::string& path : Engine::Assets::List("CharactersData/"))
        names.push_back(ToolkitProfileAndQuestsScene::CharacterName(path));
    EXPECT_EQ(ToolkitProfileAndQuestsScene::CharacterName("CharactersData/02_Juno.json"), "Juno");
    EXPECT_EQ(ToolkitProfileAndQuestsScene::CharacterName("CharactersData/Milo.json"), "Milo");
    ASSERT_GE(names.size(), 2u);
    const std::string& first = names[0];
    const std::string& second = names[1];
    const auto figure = [](std::string_view side, const std::string& name) {
        return Find(std::string(side) + name).ActiveSelf();
    };
    PassTheStartPanels();
    EXPECT_FALSE(Shown(Names::VersusScreen));

    ASSERT_TRUE(Click(std::string(ToolkitProfileAndQuestsScene::VersusButtonPrefix) + first));
    EXPECT_TRUE(Shown(Names::VersusScreen));
    EXPECT_TRUE(figure(ToolkitProfileAndQuestsScene::VersusPlayerPrefix, first));
    EXPECT_FALSE(figure(ToolkitProfileAndQuestsScene::VersusPlayerPrefix, second));
    EXPECT_TRUE(figure(ToolkitProfileAndQuestsScene::VersusOpponentPrefix, second));
    EXPECT_FALSE(figure(ToolkitProfileAndQuestsScene::VersusOpponentPrefix, first));
    ASSERT_TRUE(Click(Names::CloseVersus));
    EXPECT_FALSE(Shown(Names::VersusScreen));
    EXPECT_TRUE(figure(ToolkitProfileAndQuestsScene::VersusPlayerPrefix, first))
        << "hiding keeps the figures";

    ASSERT_TRUE(Click(std::string(ToolkitProfileAndQuestsScene::VersusButtonPrefix) + second));
    EXPECT_TRUE(figure(ToolkitProfileAndQuestsScene::VersusPlayerPrefix, second));
    EXPECT_FALSE(figure(ToolkitProfileAndQuestsScene::VersusPlayerPrefix, first));
    EXPECT_TRUE(figure(ToolkitProfileAndQuestsScene::VersusOpponentPrefix, first));
    EXPECT_FALSE(figure(ToolkitProfileAndQuestsScene::VersusOpponentPrefix, second));
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
