// Whole levels played in the gameplay scene through pointer input, as a player would: the scene builds
// the stored level, the interface states go to gameplay as the menu controller sets them, blocks are
// dragged by pressing, moving and releasing the pointer over them under the main camera, and the level
// must end with every passenger seated in a seat of its own colour, completed exactly once.
#include "game/tests/LaunchStates.h"
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/PointerDrag.h"

#include "game/scenes/GameplayScene.h"
#include "game/scenes/GameplayTemplates.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/MaterialAssigner.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

using Prefs = CabinoraGameConstants::Prefs;
using Engine::Testing::InputDriver;

namespace {

class LevelPlaythroughTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetStatesToLaunch();
        KvClickToHold::SetIsEnabled(false);
        LevelHandler::SetTotalPassengers(0);
        LevelHandler::SetPassengersOnSeat(0);
        GameplayScene::Register();
        completionToken = LevelHandler::OnLevelComplete.Add([this] { ++completions; });
        // A level that has been failed before, so the reset to 1 shows.
        Engine::Prefs::SetInt(Prefs::LevelAttempt, 3);
    }
    void TearDown() override {
        LevelHandler::OnLevelComplete.Remove(completionToken);
        if (scratch) {
            Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
            std::error_code ec;
            std::filesystem::remove_all(*scratch, ec);
        }
        EngineFixture::TearDown();
    }

    // The shipped assets plus extra level records, in a scratch copy of the asset folder.
    void UseAssetsWithExtraLevel(const std::string& file, const std::string& record) {
        static std::atomic<int> counter{0};
        scratch = std::filesystem::temp_directory_path() /
                  ("cabinora-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(*scratch);
        std::filesystem::copy(CABINORA_ASSETS_DIR, *scratch, std::filesystem::copy_options::recursive);
        std::ofstream(*scratch / "Levels" / file) << record;
        Engine::Assets::SetRoot(*scratch);
    }

    // Loads the gameplay scene with the stored level and lets it build.
    void LoadLevel(int storedLevel) {
        Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, storedLevel);
        Engine::SceneManager::LoadScene(GameplayScene::Name);
        Frames(2);
    }

    // What the menu does: Play raises the button record; the interface controller then brings the
    // scene and the interface to gameplay.
    static void PressPlay() {
        KvUIButtonEvent::Triggered(Engine::GameObject::Create("Play")->AddComponent<PlayButton>());
    }
    static void ShowGameplay() {
        StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
        StatesHandlerEvent::SetUIState(UIStates::Gameplay);
    }

    static GridObject* BlockAt(glm::ivec3 cell) { return GridManager::Instance()->GetGridObjectAt(cell); }

    // Presses the middle of a block's anchor cell, drags to the middle of another cell in small steps
    // (the block follows only while the pointer moves) and releases there.
    void DragBlock(glm::ivec3 from, glm::ivec3 to) {
        const glm::vec3 middle(0.5f, 0.5f, 0.5f);
        InputDriver::DragWorld(*runtime, GridManager::CellToWorldPosition(from) + middle,
                               GridManager::CellToWorldPosition(to) + middle, 30);
    }

    // Plays frames until the level ends, or gives up after a minute of game time.
    void PlayUntilTheEnd() {
        for (int frame = 0; frame < 3600 && StatesHandler::LevelState() != LevelStates::End; ++frame)
            Frames(1);
        Frames(30);
    }

    void ExpectEveryPassengerSeatedInItsColour(int expectedPassengers) {
        const std::vector<GridPassenger*> passengers = Engine::FindObjectsOfType<GridPassenger>();
        ASSERT_EQ(static_cast<int>(passengers.size()), expectedPassengers);
        for (const GridPassenger* passenger : passengers) {
            EXPECT_EQ(passenger->State(), GridPassengerState::SittingOnSeat) << passenger->Name();
            const Engine::Transform* parent = passenger->GetTransform().Parent();
            const SeatTrigger* seat = parent ? parent->GetGameObject().GetComponent<SeatTrigger>() : nullptr;
            ASSERT_NE(seat, nullptr) << passenger->Name() << " sits on no seat";
            EXPECT_TRUE(seat->AgentReached());
            const GridObject* block = seat->GetGameObject().GetComponentInParent<GridObject>();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->Color(), passenger->PassengerColor()) << passenger->Name();
            // Revealed at the front, so it wears its own colour, hidden ones included.
            const MaterialAssigner* look = passenger->MaterialAssigner();
            ASSERT_TRUE(look && !look->renders.empty() && look->renders.front());
            EXPECT_EQ(look->renders.front()->SharedMaterial()->Color(),
                      GameplayTemplates::Tint(passenger->PassengerColor()))
                << passenger->Name();
        }
    }

    void ExpectCompletedOnce(int passengers) {
        EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(LevelHandler::PassengersOnSeat(), passengers);
        EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);
        EXPECT_EQ(ErrorLines(), "") << "no error on the way";
    }

    int completions = 0;
    Engine::Event<>::Token completionToken = 0;
    std::optional<std::filesystem::path> scratch;
};

// The first level's red block stands on the entrance: one drag aside lets both passengers sit.
TEST_F(LevelPlaythroughTest, FirstLevelStartsAtOnceAndOneDragSeatsItsPassengers) {
    LoadLevel(1);
    EXPECT_EQ(CabinoraGameController::CurrentLevel(), 1);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress) << "level 1 needs no Play";
    ShowGameplay();
    EXPECT_TRUE(KvClickToHold::GetIsEnabled());

    Frames(60);
    EXPECT_EQ(LevelHandler::PassengersOnSeat(), 0) << "the entrance is blocked";
    DragBlock({0, 0, 0}, {2, 0, 0});
    PlayUntilTheEnd();
    ExpectEveryPassengerSeatedInItsColour(2);
    ExpectCompletedOnce(2);
}

TEST_F(LevelPlaythroughTest, ShippedLevelThreeCompletesWithTheSolverDrags) {
    const auto record = Engine::Assets::Load<CabinoraLevelDataSo>("Levels/Level_03");
    ASSERT_NE(record, nullptr);
    const LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(*record);
    ASSERT_TRUE(solution.solved) << solution.failure;
    const int passengers = static_cast<int>(record->Passengers().size());

    LoadLevel(3);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Start) << "a later level waits for Play";
    PressPlay();
    ShowGameplay();
    for (const LevelSolving::BlockMove& move : solution.moves) {
        for (int frame = 0;
             frame < 600 && (!BlockAt(move.From()) || BlockAt(move.From())->PauseInteraction()); ++frame)
            Frames(1);
        EXPECT_EQ(LevelSolving::PointerDrag::Along(*runtime, move.path), std::optional(move.To()));
    }

    PlayUntilTheEnd();
    ExpectEveryPassengerSeatedInItsColour(passengers);
    ExpectCompletedOnce(passengers);
}

// A red block stands on the entrance cell, so the blue passenger at the front can reach no seat until
// the player drags it aside.
TEST_F(LevelPlaythroughTest, BlockedEntranceIsClearedByADrag) {
    UseAssetsWithExtraLevel("Level_09.json", R"({"LevelInfo": {
        "Id": 9, "AeroplaneType": 0, "levelTimeInSeconds": 60,
        "Passengers": ["Passengers/Passenger_Blue", "Passengers/Passenger_Red"],
        "GridData": {"Columns": 3, "Rows": 6, "CellsData": [
            {"CellPosition": {"x": 0, "y": 0, "z": 0}, "AssetType": 0, "GridObject": "SeatBlocks/SingleSeat_Red",
             "Interactable": true, "Obstacle": null},
            {"CellPosition": {"x": 1, "y": 0, "z": 3}, "AssetType": 0, "GridObject": "SeatBlocks/SingleSeat_Blue",
             "Interactable": true, "Obstacle": null}]}}})");
    LoadLevel(9);
    PressPlay();
    ShowGameplay();

    // However long the front passenger searches, the entrance stays blocked.
    Frames(120);
    EXPECT_EQ(LevelHandler::PassengersOnSeat(), 0);
    const std::vector<GridPassenger*> waiting = Engine::FindObjectsOfType<GridPassenger>();
    for (const GridPassenger* passenger : waiting)
        EXPECT_NE(passenger->State(), GridPassengerState::MovingTowardsPath);

    GridObject* red = BlockAt({0, 0, 0});
    ASSERT_NE(red, nullptr);
    DragBlock({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(red->GridPosition(), glm::ivec3(2, 0, 0));
    EXPECT_EQ(BlockAt({0, 0, 0}), nullptr);

    PlayUntilTheEnd();
    ExpectEveryPassengerSeatedInItsColour(2);
    ExpectCompletedOnce(2);
}

} // namespace
