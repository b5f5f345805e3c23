// The character selection demo played through the pointer, as its README steps say: add points, buy
// the second character and select it (the level starts), come back, buy a hat with points and wear it,
// then launch again on the same store: the same character wears the same hat. A tap on the figure
// switches the stage's dressing light on, and the light opens the panel.
#include "demos/DemoScenes.h"
#include "demos/character_selection/CharacterSelectionScene.h"
#include "demos/character_selection/DemoModelStage.h"
#include "tests/NamedObjects.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSelectionTabElement.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/tests/LevelManagerStatics.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/tests/ScratchFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <string>
#include <string_view>

using Engine::GameObject;
using Engine::Testing::UiDriver;
using Names = CharacterSelectionScene::Names;

namespace {

class CharacterSelectionEndToEndTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = folder / "prefs.sqlite";
        Engine::Prefs::Install(Engine::KeyValueStore::Open(store));
        FreshRun();
        Launch();
    }
    void TearDown() override {
        runtime.reset();
        FreshRun();
        EngineFixture::TearDown();
    }

    // What a new process starts from: assets read afresh from their files, no command remembered.
    static void FreshRun() {
        Engine::Assets::ClearCache();
        KvCharacterManagerEvent::_e = KvCharacterManagerEvent{};
        ResetLevelManagerStatics();
    }
    void Launch() {
        DemoScenes::RegisterAll();
        Engine::SceneManager::LoadScene(std::string(CharacterSelectionScene::Name));
        // The level loads behind the fade, which then lifts.
        Seconds(1.5);
    }
    // Quits and starts again on the same store file.
    void Relaunch() {
        runtime.reset();
        Engine::Prefs::Install(Engine::KeyValueStore::Open(store));
        FreshRun();
        runtime = std::make_unique<Engine::Runtime>(Engine::Runtime::Options{});
        Launch();
    }

    static GameObject& Find(std::string_view name) { return E2e::FindNamed(name); }
    // Presses a button where a finger would; false when it did not act.
    bool Click(GameObject& object) {
        auto* button = object.GetComponent<Engine::Button>();
        const bool acted = button && UiDriver::Click(*button);
        Frames(2);
        return acted;
    }
    bool Click(std::string_view name) { return Click(Find(name)); }
    static std::string Caption(std::string_view name) {
        return Find(name)
            .GetTransform()
            .Find("Caption")
            ->GetGameObject()
            .GetComponent<Engine::Text>()
            ->GetText();
    }
    // The addon tab's cell showing the addon with this icon.
    static GameObject& Cell(std::string_view icon) {
        for (auto* cell : Engine::FindObjectsOfType<KvCharacterAddonSelectionTabElement>())
            if (cell->Data() && cell->Data()->Icon() == icon)
                return cell->GetGameObject();
        ADD_FAILURE() << "no cell for " << icon;
        std::abort();
    }
    static std::string OnStage() {
        const GameObject* shown = Engine::FindObjectOfType<DemoModelStage>()->Shown();
        return shown ? shown->Name() : "nobody";
    }
    // Whether the figure on stage shows that addon's object, and which hair shape it wears.
    static bool Wears(std::string_view piece) {
        const GameObject* shown = Engine::FindObjectOfType<DemoModelStage>()->Shown();
        for (const auto* renderer : shown->GetComponentsInChildren<Engine::MeshRenderer>())
            if (renderer->GetGameObject().Name() == piece)
                return true;
        return false;
    }
    static std::string HairShape() {
        const GameObject* shown = Engine::FindObjectOfType<DemoModelStage>()->Shown();
        for (const auto* renderer : shown->GetComponentsInChildren<Engine::MeshRenderer>())
            if (renderer->GetGameObject().Name() == "Juno_Hair")
                return renderer->Mesh()->Name();
        return "none";
    }
    static bool Shown(std::string_view name) { return Find(name).ActiveInHierarchy(); }

    EngineTest::ScratchFolder folder;
    std::filesystem::path store;
};

TEST_F(CharacterSelectionEndToEndTest, BuyTheSecondCharacterAndAHatAndFindThemOnTheNextLaunch) {
    EXPECT_EQ(OnStage(), "Milo") << "the first character starts selected";
    EXPECT_TRUE(Wears("Milo_Cap"));

    ASSERT_TRUE(Click(Names::AddPoints));
    EXPECT_EQ(Find(Names::PointsLabel).GetComponent<Engine::Text>()->GetText(), "Points: 100");

    // The second character, bought with points and selected: the panel closes and the level starts.
    ASSERT_TRUE(Click(Names::OpenPanel));
    ASSERT_TRUE(Shown(Names::Panel));
    ASSERT_TRUE(Click(std::string(Names::CharacterCellPrefix) + "2"));
    EXPECT_EQ(OnStage(), "Juno Preview");
    ASSERT_TRUE(Shown(Names::BuyCharacter));
    EXPECT_FALSE(Shown(Names::SelectCharacter));
    EXPECT_EQ(Caption(Names::BuyCharacter), "BUY FOR 50 POINTS");
    ASSERT_TRUE(Click(Names::BuyCharacter));
    EXPECT_EQ(KvGameManager::Points(), 50);
    ASSERT_TRUE(Click(Names::SelectCharacter));
    EXPECT_FALSE(Shown(Names::Panel));
    EXPECT_EQ(KvLevelManager::Instance()->LevelState(), KvLevelState::Progress);
    EXPECT_TRUE(Shown(Names::Playing));
    EXPECT_EQ(OnStage(), "Juno");

    // Back to the menu, then a hat: the beret comes free as the first of its kind, the top hat costs.
    ASSERT_TRUE(Click(Names::Menu));
    Seconds(1.5);
    ASSERT_TRUE(Click(Names::OpenPanel));
    ASSERT_TRUE(Click(Names::HatTab));
    EXPECT_TRUE(Wears("Juno_Beret"));
    EXPECT_EQ(HairShape(), "Juno Full Hair") << "the beret has Id 0";
    ASSERT_TRUE(Click(Cell("juno_top_hat")));
    EXPECT_TRUE(Wears("Juno_TopHat")) << "tried on";
    EXPECT_EQ(Caption(Names::BuyAddon), "BUY FOR 30 POINTS");
    ASSERT_TRUE(Click(Names::BuyAddon));
    EXPECT_EQ(KvGameManager::Points(), 20);
    EXPECT_FALSE(Shown(Names::BuyAddon));
    ASSERT_TRUE(Click(Names::ClosePanel));
    EXPECT_EQ(OnStage(), "Juno");
    EXPECT_TRUE(Wears("Juno_TopHat"));
    EXPECT_FALSE(Wears("Juno_Beret"));
    EXPECT_EQ(HairShape(), "Juno Half Hair");

    Relaunch();
    EXPECT_EQ(OnStage(), "Juno");
    EXPECT_TRUE(Wears("Juno_TopHat"));
    EXPECT_FALSE(Wears("Juno_Beret"));
    EXPECT_EQ(HairShape(), "Juno Half Hair");
    EXPECT_EQ(KvGameManager::Points(), 20);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(CharacterSelectionEndToEndTest, ATapOnTheFigureLightsTheStageAndTheLightOpensThePanel) {
    const auto tapFigure = [&] {
        const glm::vec3 chest =
            Engine::FindObjectOfType<DemoModelStage>()->Shown()->GetTransform().Position() +
            glm::vec3(0.0f, 1.0f, 0.0f);
        Engine::Selectable* hit = UiDriver::Click(Engine::Testing::InputDriver::ScreenOf(chest));
        Frames(2);
        return hit == Find(Names::StageArea).GetComponent<Engine::Button>();
    };
    EXPECT_FALSE(Shown(Names::Spotlight));
    // Each tap opens the panel, the first straight after launch as well as one after a close.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tapFigure()) << "round " << round;
        EXPECT_TRUE(Shown(Names::Spotlight)) << "round " << round;
        ASSERT_TRUE(Shown(Names::Panel)) << "round " << round;
        EXPECT_EQ(OnStage(), "Milo Preview");
        ASSERT_TRUE(Click(Names::ClosePanel));
        EXPECT_FALSE(Shown(Names::Panel));
        EXPECT_FALSE(Shown(Names::Spotlight)) << "the light goes out with the panel";
        EXPECT_EQ(OnStage(), "Milo");
    }
    // Opened by its button, the panel has the light on too; a tap on the figure then changes nothing.
    ASSERT_TRUE(Click(Names::OpenPanel));
    EXPECT_TRUE(Shown(Names::Spotlight));
    ASSERT_TRUE(tapFigure());
    EXPECT_TRUE(Shown(Names::Panel));
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
