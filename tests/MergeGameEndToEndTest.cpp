// The merge game played as a player plays it, from its start scene: the splash, the "Loading" scene with
// its bar and building, Level 1's home screen and Play, pieces bought with the spawn button and the N
// key, equal pieces dragged onto each other with the pointer, the fight and the won panel, Next into
// Level 2 with the pieces carried over, and a second launch on the same store that finds the layout
// again; the cheer each merge pops while a level is played, and the chain of the base's tiles.
#include "demos/DemoScenes.h"
#include "demos/merge_game/MergeDemoFighter.h"
#include "demos/merge_game/MergeGameScene.h"
#include "demos/merge_game/MergeTemplates.h"
#include "desktop/PngFile.h"
#include "desktop/tests/ScreenshotChecks.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/ui_managers/KvLevelInfo.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/systems/merger_api/KvFightButton.h"
#include "toolkit/systems/merger_api/KvMergeManager.h"
#include "toolkit/systems/merger_api/KvMergerLevelCompletePanel.h"
#include "toolkit/systems/merger_api/KvMergerLevelManager.h"
#include "toolkit/systems/merger_api/KvMergerLoading.h"
#include "toolkit/systems/merger_api/KvMergerPlayerBase.h"
#include "toolkit/systems/merger_api/KvMergerSpawnPoints.h"
#include "toolkit/systems/merger_api/KvMoSpawnButton.h"
#include "toolkit/systems/merger_api/KvPreviousTile.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/tests/LevelManagerStatics.h"
#include "toolkit/tests/MergeBoard.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/tests/ScratchFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using Engine::Testing::InputDriver;
using Engine::Testing::UiDriver;
using Sports = KvMergerConstants::Enums::Sports;
using MergeableObjectId = KvMergerIds::MergeableObjectId;

class MergeGameEndToEndTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FreshStatics();
        DemoScenes::RegisterAll();
    }
    void TearDown() override {
        FreshStatics();
        EngineFixture::TearDown();
    }
    static void FreshStatics() {
        ResetLevelManagerStatics();
        KvMergerLevelManager::SetSport({});
        KvClickToHold::SetIsEnabled(false);
    }

    static std::string Active() { return Engine::SceneManager::GetActiveScene()->Name(); }
    static KvMergerPlayerBase* Base() { return Engine::FindObjectOfType<KvMergerPlayerBase>(); }
    static KvMergeableObject* On(int tile) {
        return Base()->tiles[static_cast<std::size_t>(tile)]->MergeableObject();
    }
    static glm::vec3 At(int tile) {
        return Base()->tiles[static_cast<std::size_t>(tile)]->GetPlacementPosition();
    }
    static bool Shown(const std::string& name) {
        Engine::GameObject* object = Engine::FindGameObject(name);
        return object && object->ActiveInHierarchy();
    }
    static std::string Text(const std::string& name) {
        Engine::GameObject* object = Engine::FindGameObject(name);
        Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    // Clicks the live button with this object name where a finger would.
    static bool Click(const std::string& name) {
        for (Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>())
            if (button->GetGameObject().Name() == name)
                return UiDriver::Click(*button);
        return false;
    }

    // From the start scene through the splash and "Loading" to the level's home screen.
    void Launch(const std::string& level) {
        Engine::SceneManager::LoadScene(MergeGameScene::Name);
        Frames(2);
        ASSERT_EQ(Active(), MergeGameScene::Name);
        Seconds(4.0);
        EXPECT_EQ(Active(), MergeGameScene::Name) << "the splash waits its 4 s";
        ASSERT_NO_FATAL_FAILURE(ThroughLoading(level));
    }
    void ThroughLoading(const std::string& level) {
        for (int frame = 0; frame < 120 && Active() != "Loading"; ++frame)
            Frames(1);
        ASSERT_EQ(Active(), "Loading");
        auto* bar = Engine::FindObjectOfType<KvMergerLoading>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->buildingImage);
        EXPECT_EQ(bar->buildingImage->Sprite(), "loading_building_small");
        for (int frame = 0; frame < 600 && Active() == "Loading"; ++frame)
            Frames(1);
        ASSERT_EQ(Active(), level);
        // The level's load delay behind the fade.
        Seconds(2.6);
        ASSERT_TRUE(Engine::FindObjectOfType<KvMainMenu>()) << "the home screen waits for Play";
    }

    // Presses a piece and drags it, a little at a time as a finger moves, onto another tile.
    void DragPiece(int from, int to) {
        InputDriver::DragWorld(*runtime, At(from), At(to), 30);
        Frames(30);
    }
};

TEST_F(MergeGameEndToEndTest, BuyMergeFightWinAndFindTheLayoutAgainNextLaunch) {
    ASSERT_NO_FATAL_FAILURE(Launch("Level 1"));
    EXPECT_EQ(Text("LevelText"), "LEVEL 1");
    EXPECT_EQ(KvGameManager::Points(), 200) << "a first launch's points";
    EXPECT_FALSE(Shown("SpawnButton"));

    ASSERT_TRUE(Click("PlayButton"));
    Frames(1);
    EXPECT_FALSE(Engine::FindObjectOfType<KvMainMenu>());
    ASSERT_TRUE(Shown("SpawnButton"));
    ASSERT_TRUE(Shown("FightButton"));
    EXPECT_EQ(Text("Price"), "BUY  40");

    // Three pieces bought with the button, a fourth with the N key (which costs nothing).
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click("SpawnButton")) << i;
    EXPECT_EQ(KvGameManager::Points(), 80);
    InputDriver::TapKey(Engine::Key::N);
    Frames(2);
    EXPECT_EQ(KvGameManager::Points(), 80);
    for (int tile = 0; tile < 4; ++tile) {
        ASSERT_NE(On(tile), nullptr) << tile;
        EXPECT_EQ(On(tile)->GetId(), MergeableObjectId(1, Sports::Football));
    }
    EXPECT_EQ(Text("Power"), "POWER 4  vs  ENEMY 6");

    // Two merges by the pointer: across the front row, and from the front row's end to the back row.
    int merges = 0;
    const Engine::Action::Token token = KvMergeManager::onMerge.Add([&] { ++merges; });
    DragPiece(0, 1);
    DragPiece(2, 3);
    KvMergeManager::onMerge.Remove(token);
    EXPECT_EQ(merges, 2);
    EXPECT_TRUE(Base()->tiles[0]->IsEmpty());
    EXPECT_TRUE(Base()->tiles[2]->IsEmpty());
    ASSERT_NE(On(1), nullptr);
    ASSERT_NE(On(3), nullptr);
    EXPECT_EQ(On(1)->GetId(), MergeableObjectId(2, Sports::Football));
    EXPECT_EQ(On(3)->GetId(), MergeableObjectId(2, Sports::Football));
    EXPECT_EQ(Text("Power"), "POWER 6  vs  ENEMY 6");

    // The fight: the buttons go, every piece sends one fighter, and the win is judged.
    ASSERT_TRUE(Click("FightButton"));
    Frames(1);
    EXPECT_FALSE(Shown("SpawnButton"));
    EXPECT_FALSE(Shown("FightButton"));
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());
    EXPECT_EQ(Engine::FindObjectsOfType<MergeDemoFighter>().size(), 2u);
    Seconds(5.2);
    ASSERT_TRUE(Shown("LevelCompletePanel"));
    EXPECT_EQ(KvGameManager::Points(), 180) << "the win's points, once";

    // Next: Level 2 restores the pieces from the same base, now as its sport's pieces.
    ASSERT_TRUE(Click("NextButton"));
    Seconds(0.6);
    ASSERT_NO_FATAL_FAILURE(ThroughLoading("Level 2"));
    EXPECT_EQ(Text("LevelText"), "LEVEL 2");
    EXPECT_EQ(KvGameManager::CurrentLevel(), 2);
    ASSERT_NE(On(1), nullptr);
    EXPECT_EQ(On(1)->GetId(), MergeableObjectId(2, Sports::Punching));
    EXPECT_EQ(Base()->GetFilledTilesCount(), 2);

    // A piece moved to an empty tile, then the game quits and starts again on the same store.
    ASSERT_TRUE(Click("PlayButton"));
    Frames(1);
    DragPiece(3, 5);
    ASSERT_NE(On(5), nullptr);
    ASSERT_TRUE(Base()->tiles[3]->IsEmpty());
    FreshStatics();
    KvTest::NewRun(runtime, kFrameTime);
    FreshStatics();
    ASSERT_NO_FATAL_FAILURE(Launch("Level 2"));
    EXPECT_EQ(Base()->GetFilledTilesCount(), 2);
    ASSERT_NE(On(1), nullptr);
    ASSERT_NE(On(5), nullptr);
    EXPECT_EQ(On(5)->GetId(), MergeableObjectId(2, Sports::Punching));
    EXPECT_TRUE(Base()->tiles[3]->IsEmpty());
    EXPECT_EQ(KvGameManager::Points(), 180);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(MergeGameEndToEndTest, EachMergeWhileTheLevelIsPlayedPopsTheCheerAndItsSoundOnce) {
    auto& audio = runtime->Get<Engine::AudioSystem>().Install<Engine::RecordingAudioBackend>();
    auto pops = [&] { return audio.Count(Engine::AudioEventKind::Play, "Pop"); };
    ASSERT_NO_FATAL_FAILURE(Launch("Level 1"));
    // On the home screen nothing hears the merges yet; Play starts the listener, once.
    const std::size_t idle = KvMergeManager::onMerge.Count();
    ASSERT_TRUE(Click("PlayButton"));
    Frames(1);
    EXPECT_EQ(KvMergeManager::onMerge.Count(), idle + 1);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Click("SpawnButton")) << i;
    EXPECT_FALSE(Shown("MergePop"));

    DragPiece(0, 1);
    EXPECT_TRUE(Shown("MergePop"));
    EXPECT_EQ(pops(), 1);
    Seconds(1.0);
    EXPECT_FALSE(Shown("MergePop")) << "the cheer goes again after a moment";

    DragPiece(2, 3);
    EXPECT_TRUE(Shown("MergePop"));
    EXPECT_EQ(pops(), 2);
    Seconds(1.0);
    // A move onto an empty tile is no merge.
    DragPiece(1, 4);
    ASSERT_NE(On(4), nullptr);
    EXPECT_FALSE(Shown("MergePop"));
    EXPECT_EQ(pops(), 2);

    // The fight ends the level, and the listener with it.
    ASSERT_TRUE(Click("FightButton"));
    Seconds(5.2);
    ASSERT_TRUE(Shown("LevelCompletePanel"));
    EXPECT_EQ(KvMergeManager::onMerge.Count(), idle);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(MergeGameEndToEndTest, TheBasesTilesAreChainedInTheirFillingOrder) {
    ASSERT_NO_FATAL_FAILURE(Launch("Level 1"));
    const std::vector<Engine::Ref<KvTile>>& tiles = Base()->tiles;
    ASSERT_EQ(tiles.size(), 6u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* link = tiles[i]->GetGameObject().GetComponent<KvPreviousTile>();
        ASSERT_NE(link, nullptr) << i;
        if (i == 0)
            EXPECT_FALSE(link->HasPreviousTile()) << "the chain ends at the first tile";
        else
            EXPECT_EQ(link->PreviousTile(), tiles[i - 1]->GetGameObject().GetComponent<KvPreviousTile>())
                << i;
    }
}

TEST_F(MergeGameEndToEndTest, TheScreenshotAfterTheStartShowsLevelOnesHomeScreen) {
    if (!DesktopTest::OnPath("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (apt-get install xvfb xauth); the screenshot test needs it";
    // The splash (4.2 s), the loading hop and its bar, and the level's load behind the fade: about 600
    // frames on the 60-per-second virtual clock.
    constexpr int kWidth = 540, kHeight = 960, kFrames = 720;
    EngineTest::ScratchFolder folder;
    const std::filesystem::path shot = folder.Path() / "merge.png";
    const std::filesystem::path log = folder.Path() / "log.txt";
    const int status = DesktopTest::RunUnderXvfb(
        CABINORA_EXE,
        {"--screenshot", shot.string(), "--frames", std::to_string(kFrames), "--size",
         std::to_string(kWidth) + "x" + std::to_string(kHeight), "--scene", std::string(MergeGameScene::Name),
         "--data-dir", (folder.Path() / "data").string()},
        log);
    ASSERT_EQ(status, 0) << "cabinora --screenshot failed";
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    EXPECT_EQ(output.str().find("Texture not found"), std::string::npos) << output.str();
    const auto image = Desktop::PngFile::Read(shot);
    ASSERT_TRUE(image) << "no PNG at " << shot;

    // The same start here, headless at the same size, says where the controls are.
    Engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_NO_FATAL_FAILURE(Launch("Level 1"));
    auto expectColour = [&](const std::string& name, Engine::Color color) {
        Engine::GameObject* object = Engine::FindGameObject(name);
        ASSERT_NE(object, nullptr) << name;
        const Engine::UiRect r = object->GetComponent<Engine::RectTransform>()->ScreenRect();
        const int x = static_cast<int>(r.Center().x);
        const int y = kHeight - 1 - static_cast<int>(r.Center().y);
        // Left of the caption, inside the box.
        const int left = static_cast<int>(r.x + r.width * 0.12f);
        EXPECT_GE(DesktopTest::CountHue(*image, left - 3, y - 3, left + 3, y + 3, color.r, color.g, color.b)
                      .Share(),
                  0.8f)
            << name << " near " << left << "," << y << " (centre " << x << ")";
    };
    expectColour("PlayButton", ShellPalette::GreenButton);
    expectColour("SportBadge", MergeTemplates::SportColor(Sports::Football));
}

} // namespace
