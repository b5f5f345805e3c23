// Seat blocks under the real pointer: a press, drag and release fed through the input state onto a
// spawned level lands the block on its snap cell (stopped by a neighbour its sensor sees) and
// registers it there; and a drag cut short by the controls switching off still resumes the searches.
#include "game/tests/SeatBlockTestObjects.h"

#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/grid/GridSpawnHandler.h"
#include "game/scripts/grid/GridSpawnHandlerEvent.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/seats/SelectionCellBlockerCheck.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/world/Camera.h"

#include <gmock/gmock.h>

using CabinTest::RecordSpy;
using Engine::Testing::InputDriver;
using glm::ivec3;
using glm::vec3;

namespace {

// Sets up the whole chain a press goes through: a block record on disk, the template it names, a
// spawner that builds it in the cabin, and a camera with the press-hold input. Tests spawn seats
// by event, move the pointer, then compare the grid's registrations with the recorded events.
class SeatBlockInputTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before a spawn, because the seat's asset reference is looked up under this
        // root.
        Engine::Assets::SetRoot(folder.Path());
        // ObjectPrefab has to match the template name registered below, since that name is the
        // link from the record to the code that builds the block.
        folder.Write("SeatBlocks/Blue.json",
                     R"({"gridObjectData": {"Id": 1, "color": 1, "ObjectPrefab": "Input_Single_Blue"}})");
        const auto asset = CabinTest::BlockAsset(1, Colors::Blue, {1, 1});
        // The lambda holds its own shared pointer to the asset, so the asset outlives this
        // function and serves each spawn.
        Engine::Templates::Register("Input_Single_Blue", [asset](Engine::GameObject& root) {
            GridObject* block = CabinTest::BuildDraggableBlock(root, asset);
            auto* selectable = root.AddComponent<KvSelectableObject>();
            auto* blocker = root.AddComponent<SelectionCellBlockerCheck>();
            blocker->gridObject = block;
            // The selectable and the blocker check are tied together by hand here, and the block
            // gets the selectable, as the shared builder adds neither of them.
            selectable->selectionCellBlocker = blocker;
            block->selectableObject = selectable;
        });

        cabin = CabinTest::MakeCabin(6, 3);
        auto* spawner = Engine::GameObject::Create("Spawner")->AddComponent<GridSpawnHandler>();
        spawner->gridManager = cabin.manager;
        spawner->grid = cabin.layout;

        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({-3.5f, 10, 1.5f});
        // Pitched to look straight down, the camera makes pointer movement on screen a movement in
        // x and z, and a press lands on a block's top face.
        cameraObject->GetTransform().SetEulerAngles({90, 0, 0});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(6);
        cameraObject->AddComponent<KvClickToHold>();
        KvClickToHoldEvent::EnableClickToHold(true);
    }
    // The input switch and the asset root are static and would carry over into the next test, so
    // both are put back before the engine goes down.
    void TearDown() override {
        KvClickToHold::SetIsEnabled(false);
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        EngineFixture::TearDown();
    }

    static GridCellData Seat(ivec3 cell) {
        GridCellData data;
        data.CellPosition = cell;
        data.AssetType = GridCellAssetType::Seat;
        // The path is relative to the asset root and has no extension; it resolves to the
        // Blue.json written in SetUp.
        data.GridObject = Engine::AssetRef<GridObjectDataSo>("SeatBlocks/Blue");
        return data;
    }
    // The middle of a cell's top face, where a player presses.
    static vec3 Middle(ivec3 cell) { return GridManager::CellToWorldPosition(cell) + vec3(0.5f, 1.0f, 0.5f); }

    // Keeps only the pause events, in the order sent. True then false means the searches were
    // paused once and resumed once; a missing or doubled resume changes the list.
    [[nodiscard]] std::vector<bool> Pauses() const {
        std::vector<bool> out;
        for (const GridPassengerEvent& r : passengers.records)
            if (r.Event == GridPassengerEvents::PauseSearching)
                out.push_back(r.PauseSearch);
        return out;
    }

    CabinTest::ScratchFolder folder;
    CabinTest::Cabin cabin;
    RecordSpy<GridPassengerEvent> passengers;
    RecordSpy<PassengerQueueManagerEvent> queue;
    RecordSpy<GameplayControllerEvent> clock;
};

// The blocks stand in columns 0 and 2 with one free cell between them. The pointer goes all the
// way to the occupied cell, so only the neighbour can make the block stop in column 1.
TEST_F(SeatBlockInputTest, ADraggedBlockLandsOnItsSnapCellBesideTheNeighbourItMet) {
    GridSpawnHandlerEvent::Spawn(Seat({0, 0, 2}));
    GridSpawnHandlerEvent::Spawn(Seat({2, 0, 2}));
    Frames(1);
    GridObject* dragged = cabin.manager->GetGridObjectAt({0, 0, 2});
    GridObject* neighbour = cabin.manager->GetGridObjectAt({2, 0, 2});
    ASSERT_NE(dragged, nullptr);

    InputDriver::DragWorld(*runtime, Middle({0, 0, 2}), Middle({2, 0, 2}), 20);

    EXPECT_EQ(dragged->GridPosition(), ivec3(1, 0, 2)) << "the neighbour's sensor bound kept it out";
    // Compared exactly, because a released block is set onto its cell rather than left near it.
    EXPECT_EQ(dragged->GetTransform().Position(), GridManager::CellToWorldPosition({1, 0, 2}));
    // Also proves that the cell the block left was cleared: a stale entry for column 0 would
    // appear as a third key.
    EXPECT_THAT(cabin.manager->GridData().Keys(),
                testing::UnorderedElementsAre(ivec3(1, 0, 2), ivec3(2, 0, 2)));
    EXPECT_EQ(cabin.manager->GetGridObjectAt({1, 0, 2}), dragged);
    EXPECT_EQ(neighbour->GridPosition(), ivec3(2, 0, 2));
    EXPECT_FALSE(dragged->IsSelected());
    EXPECT_THAT(Pauses(), testing::ElementsAre(true, false));
    EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1);
    EXPECT_EQ(clock.Count(GameplayControllerEvents::StartTime), 1);
}

TEST_F(SeatBlockInputTest, ControlsSwitchedOffMidDragDropTheBlockAndResumeTheSearches) {
    GridSpawnHandlerEvent::Spawn(Seat({0, 0, 2}));
    Frames(1);
    GridObject* block = cabin.manager->GetGridObjectAt({0, 0, 2});
    ASSERT_NE(block, nullptr);

    InputDriver::PressAtWorld(Middle({0, 0, 2}));
    Frames(1);
    // Twelve steps of 0.1 carry the pointer 1.2 cells to the right, so column 1 is the nearest
    // cell when the controls go off.
    for (int i = 1; i <= 12; ++i) {
        InputDriver::MoveToWorld(Middle({0, 0, 2}) + vec3(0.1f * static_cast<float>(i), 0, 0));
        Frames(1);
    }
    KvClickToHoldEvent::EnableClickToHold(false);
    // Read before another frame runs, so the check below shows that the block snaps within the
    // switching-off call itself.
    const vec3 dropped = block->GetTransform().Position();
    // Column 2 is empty in this test, so a block still held would follow the pointer there. The
    // late release must not send a second resume either.
    InputDriver::MoveToWorld(Middle({2, 0, 2}));
    Frames(2);
    InputDriver::ReleaseAtWorld(Middle({2, 0, 2}));
    Frames(1);

    EXPECT_EQ(block->GridPosition(), ivec3(1, 0, 2));
    EXPECT_EQ(dropped, GridManager::CellToWorldPosition({1, 0, 2}));
    EXPECT_EQ(block->GetTransform().Position(), dropped) << "an off input moves nothing";
    EXPECT_THAT(cabin.manager->GridData().Keys(), testing::ElementsAre(ivec3(1, 0, 2)));
    EXPECT_THAT(Pauses(), testing::ElementsAre(true, false)) << "the front passenger must not stall";
    EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1);
}

} // namespace
