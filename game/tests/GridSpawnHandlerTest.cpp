// Spawning a level's cell entries onto the board: both maps filled in entry order, every entry that
// does not fit skipped whole, and an obstacle whose template registers a wider block than its entry
// asks for refused before anything is registered.
#include "game/tests/CabinTestObjects.h"

#include "game/scripts/grid/GridSpawnHandler.h"
#include "game/scripts/grid/GridSpawnHandlerEvent.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include "engine/core/Find.h"
#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

using CabinTest::BlockAsset;
using glm::ivec3;

namespace {

// Builds a small asset folder, the matching block templates and a 6 by 3 cabin, so valid cells are
// x 0 to 2 and z 0 to 5. The spawner resolves an entry's asset, then the template that asset
// names, and places the instance under the seats or the obstacles holder.
class GridSpawnHandlerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The asset root is shared by the whole process, so it is set before anything is loaded
        // and TearDown points it back at the shipped assets.
        Engine::Assets::SetRoot(folder.Path());
        folder.Write("SeatBlocks/Blue.json",
                     R"({"gridObjectData": {"Id": 1, "color": 1, "ObjectPrefab": "Test_Single_Blue"}})");
        // Size (1, 2) is one cell in z and two in x: anchored at (1, 0, 2) the block covers (1, 0,
        // 2) and (2, 0, 2).
        folder.Write(
            "SeatBlocks/Red.json",
            R"({"gridObjectData": {"Id": 11, "color": 4, "Size": [1, 2], "ObjectPrefab": "Test_Double_Red"}})");
        // Two different failures: this asset names no template, while the next one names a
        // template that is never registered.
        folder.Write("SeatBlocks/NoTemplate.json", R"({"gridObjectData": {"Id": 2, "color": 1}})");
        folder.Write("SeatBlocks/Unregistered.json",
                     R"({"gridObjectData": {"Id": 3, "color": 1, "ObjectPrefab": "Test_Nowhere"}})");
        folder.Write("Obstacles/Disco.json", R"({"Id": 101, "ObstaclePrefab": "Test_Obstacle"})");
        // The asset gives no size, so its entry asks for a single cell, while the template
        // registered below for it carries a (1, 2) block. The mismatch test depends on this
        // difference.
        folder.Write("Obstacles/Wide.json", R"({"Id": 102, "ObstaclePrefab": "Test_WideObstacle"})");
        folder.Write("Obstacles/Hollow.json", R"({"Id": 103, "ObstaclePrefab": "Test_NoBlock"})");

        CabinTest::RegisterBlockTemplate("Test_Single_Blue", BlockAsset(1, Colors::Blue, {1, 1}));
        CabinTest::RegisterBlockTemplate("Test_Double_Red", BlockAsset(11, Colors::Red, {1, 2}));
        CabinTest::RegisterBlockTemplate("Test_Obstacle", BlockAsset(101, Colors::NoColor, {1, 1}));
        CabinTest::RegisterBlockTemplate("Test_WideObstacle", BlockAsset(102, Colors::NoColor, {1, 2}));
        // A template that adds no component at all, so its instance has no GridObject.
        Engine::Templates::Register("Test_NoBlock", [](Engine::GameObject&) {});

        cabin = CabinTest::MakeCabin(6, 3);
        Engine::GameObject* object = Engine::GameObject::Create("Spawner");
        seats = Engine::GameObject::Create("Seats");
        obstacles = Engine::GameObject::Create("Obstacles");
        spawner = object->AddComponent<GridSpawnHandler>();
        spawner->gridManager = cabin.manager;
        spawner->grid = cabin.layout;
        spawner->seatsHolder = seats;
        spawner->obstaclesHolder = obstacles;
    }
    void TearDown() override {
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        EngineFixture::TearDown();
    }

    // Makes a seat entry. The asset name is relative to the root and has no extension.
    static GridCellData Seat(ivec3 cell, std::string asset, bool interactable = true) {
        GridCellData data;
        data.CellPosition = cell;
        data.AssetType = GridCellAssetType::Seat;
        data.GridObject = Engine::AssetRef<GridObjectDataSo>(std::move(asset));
        data.Interactable = interactable;
        return data;
    }
    static GridCellData Obstacle(ivec3 cell, std::string asset) {
        GridCellData data;
        data.CellPosition = cell;
        data.AssetType = GridCellAssetType::Obstacle;
        data.Obstacle = Engine::AssetRef<GridObstacleSo>(std::move(asset));
        data.Interactable = false;
        return data;
    }

    // Holds the cells of seats and obstacles alike, whereas ObstacleCells holds obstacle entries
    // only. An obstacle therefore shows up in both maps.
    [[nodiscard]] GridData& Blocks() const { return cabin.manager->GridData(); }
    [[nodiscard]] GridData& ObstacleCells() const { return cabin.manager->ObstacleCells(); }
    // Counts blocks alive in the scene rather than those the spawner lists, so an instance created
    // and then forgotten is noticed.
    [[nodiscard]] static std::size_t LiveBlocks() { return Engine::FindObjectsOfType<GridObject>().size(); }

    CabinTest::ScratchFolder folder;
    CabinTest::Cabin cabin;
    GridSpawnHandler* spawner = nullptr;
    Engine::GameObject* seats = nullptr;
    Engine::GameObject* obstacles = nullptr;
};

TEST_F(GridSpawnHandlerTest, EntriesBecomeBlocksRegisteredInEntryOrder) {
    // The y of 7 is there to be dropped: the block must register at y 0.
    GridSpawnHandlerEvent::Spawn(Seat({1, 7, 2}, "SeatBlocks/Red"));
    GridSpawnHandlerEvent::Spawn(Seat({0, 0, 0}, "SeatBlocks/Blue", false));
    GridSpawnHandlerEvent::Spawn(Obstacle({2, 0, 4}, "Obstacles/Disco"));

    // ElementsAre compares order as well as content: the red double's two cells come first, then
    // the blue, then the obstacle.
    EXPECT_THAT(Blocks().Keys(),
                testing::ElementsAre(ivec3(1, 0, 2), ivec3(2, 0, 2), ivec3(0, 0, 0), ivec3(2, 0, 4)));
    EXPECT_THAT(ObstacleCells().Keys(), testing::ElementsAre(ivec3(2, 0, 4)));
    EXPECT_EQ(ObstacleCells().GetPlacementDataAt({2, 0, 4})->Id(), 101);
    // The obstacle map records the id without a block; the block itself is reached through the
    // other map.
    EXPECT_FALSE(ObstacleCells().GetPlacementDataAt({2, 0, 4})->gridObject);

    const auto& placed = spawner->PlacedObjects();
    ASSERT_EQ(placed.size(), 3u);
    GridObject* red = placed[0]->GetComponent<GridObject>();
    GridObject* blue = placed[1]->GetComponent<GridObject>();
    GridObject* disco = placed[2]->GetComponent<GridObject>();
    // The double's second cell must lead back to the same block as its anchor.
    EXPECT_EQ(cabin.manager->GetGridObjectAt({2, 0, 2}), red);
    EXPECT_EQ(red->GridPosition(), ivec3(1, 0, 2)) << "the entry's y is ignored";
    EXPECT_EQ(red->GetSeats()[1]->SeatPosition(), ivec3(2, 0, 2));
    EXPECT_EQ(red->GetTransform().Position(), glm::vec3(-4.0f, 0.0f, 2.0f))
        << "corner of layout cell (-4, 0, 2)";
    EXPECT_EQ(red->GetTransform().Parent(), &seats->GetTransform());
    EXPECT_EQ(disco->GetTransform().Parent(), &obstacles->GetTransform());
    EXPECT_TRUE(red->IsInteractable());
    EXPECT_FALSE(blue->IsInteractable());
    EXPECT_FALSE(disco->IsInteractable());
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

struct SkipCase {
    const char* name;
    GridCellData entry;
};

// Two placed entries form the baseline, and each case must leave the counts exactly there. Since a
// skipped entry changes nothing, the cases can share one board, and a leftover from any of them
// would fail its own check.
TEST_F(GridSpawnHandlerTest, EntriesThatDoNotFitAreSkippedWhole) {
    spawner->Spawn(Seat({0, 0, 0}, "SeatBlocks/Blue"));
    spawner->Spawn(Obstacle({2, 0, 4}, "Obstacles/Disco"));
    // Valid in every other respect, on the free cell (1, 0, 1), so only the asset type can be the
    // reason for the skip.
    GridCellData unknownKind = Seat({1, 0, 1}, "SeatBlocks/Blue");
    unknownKind.AssetType = static_cast<GridCellAssetType>(4);

    // The doubles fail on their second cell only: anchored at (2, 0, 1) the block would reach x 3,
    // outside the three columns, and anchored at (1, 0, 4) it would reach the obstacle at (2, 0,
    // 4).
    const SkipCase cases[] = {
        {"anchor right of the grid", Seat({3, 0, 0}, "SeatBlocks/Blue")},
        {"anchor in front of the grid", Seat({0, 0, -1}, "SeatBlocks/Blue")},
        {"anchor behind the grid", Obstacle({0, 0, 6}, "Obstacles/Disco")},
        {"double sticks out", Seat({2, 0, 1}, "SeatBlocks/Red")},
        {"same cell as an earlier block", Seat({0, 0, 0}, "SeatBlocks/Blue")},
        {"double half over an obstacle", Seat({1, 0, 4}, "SeatBlocks/Red")},
        {"seat on an obstacle", Seat({2, 0, 4}, "SeatBlocks/Blue")},
        {"obstacle on a block", Obstacle({0, 0, 0}, "Obstacles/Disco")},
        {"no asset", Seat({1, 0, 1}, "")},
        {"asset without template", Seat({1, 0, 1}, "SeatBlocks/NoTemplate")},
        {"unknown asset type", unknownKind},
    };
    for (const SkipCase& c : cases) {
        spawner->Spawn(c.entry);
        EXPECT_EQ(spawner->PlacedObjects().size(), 2u) << c.name;
        EXPECT_EQ(Blocks().Count(), 2u) << c.name;
        EXPECT_EQ(ObstacleCells().Count(), 1u) << c.name;
        EXPECT_EQ(LiveBlocks(), 2u) << c.name;
    }

    // Kept apart from the table because this case is also expected to log which template is
    // missing.
    spawner->Spawn(Seat({1, 0, 1}, "SeatBlocks/Unregistered"));
    EXPECT_TRUE(Logged("no template named 'Test_Nowhere'"));
    EXPECT_EQ(Blocks().Count(), 2u);
}

TEST_F(GridSpawnHandlerTest, AnObstacleWhoseBlockWouldClashIsRefusedBeforeAnyCellIsTaken) {
    spawner->Spawn(Seat({1, 0, 3}, "SeatBlocks/Blue"));
    // Its entry asks for one cell, free in both maps, but its template's block covers (1, 0, 3) too.
    spawner->Spawn(Obstacle({0, 0, 3}, "Obstacles/Wide"));
    EXPECT_TRUE(Logged("Already Occupied"));
    // Both maps must still be free at the anchor. Had the obstacle map been filled before the
    // clash was found, the cell would stay blocked with nothing standing on it.
    EXPECT_FALSE(Blocks().HasObject({0, 0, 3}));
    EXPECT_FALSE(ObstacleCells().HasObject({0, 0, 3}));
    EXPECT_EQ(Blocks().GetPlacementDataAt({1, 0, 3})->Id(), 1);
    EXPECT_EQ(spawner->PlacedObjects().size(), 1u);
    EXPECT_EQ(LiveBlocks(), 1u) << "the refused obstacle is gone again";

    // Where it fits it stands on both footprints, with a warning about the mismatch.
    spawner->Spawn(Obstacle({0, 0, 5}, "Obstacles/Wide"));
    EXPECT_TRUE(Logged("registers a block of size (1, 2) where its entry at (0, 0, 5) asks for (1, 1)",
                       Engine::LogLevel::Warning));
    // Each map keeps its own footprint: the block map takes the template's two cells, the obstacle
    // map only the one cell the entry asked for.
    EXPECT_THAT(*Blocks().GetOccupiedCellsAt({0, 0, 5}),
                testing::ElementsAre(ivec3(0, 0, 5), ivec3(1, 0, 5)));
    EXPECT_THAT(*ObstacleCells().GetOccupiedCellsAt({0, 0, 5}), testing::ElementsAre(ivec3(0, 0, 5)));
}

TEST_F(GridSpawnHandlerTest, ATemplateWithoutABlockIsReportedAndRemoved) {
    spawner->Spawn(Obstacle({1, 0, 1}, "Obstacles/Hollow"));
    EXPECT_TRUE(Logged("Template 'Test_NoBlock' has no GridObject"));
    EXPECT_TRUE(spawner->PlacedObjects().empty());
    EXPECT_EQ(ObstacleCells().Count(), 0u);
    // The instance has no GridObject, so LiveBlocks could not see it; counting the holder's
    // children shows that it was really removed.
    EXPECT_EQ(obstacles->GetTransform().ChildCount(), 0);
}

// ResetAll removes objects, not occupancy. The cell (0, 0, 0) still counts as taken although its
// block is gone, so code that respawns on the same board must also renew the maps.
TEST_F(GridSpawnHandlerTest, ResetAllDestroysWhatWasSpawnedAndLeavesTheMaps) {
    GridSpawnHandlerEvent::Spawn(Seat({0, 0, 0}, "SeatBlocks/Blue"));
    GridSpawnHandlerEvent::Spawn(Obstacle({1, 0, 1}, "Obstacles/Disco"));
    GridSpawnHandlerEvent::ResetAll();
    EXPECT_TRUE(spawner->PlacedObjects().empty());
    EXPECT_EQ(LiveBlocks(), 0u);
    EXPECT_TRUE(Blocks().HasObject({0, 0, 0}));
    EXPECT_EQ(cabin.manager->GetGridObjectAt({0, 0, 0}), nullptr);
    EXPECT_EQ(GridSpawnHandlerEvent::_e.CellData.CellPosition, ivec3(1, 0, 1))
        << "ResetAll keeps the last entry";

    spawner->GetGameObject().SetActive(false);
    // Goes through the bus on purpose: calling Spawn on the component directly would not show
    // whether it is still subscribed.
    GridSpawnHandlerEvent::Spawn(Seat({2, 0, 2}, "SeatBlocks/Blue"));
    EXPECT_FALSE(Blocks().HasObject({2, 0, 2})) << "an inactive spawner does not listen";
}

TEST_F(GridSpawnHandlerTest, AShippedLevelSpawnsEveryEntry) {
    // Replaces the scratch folder for this test only; TearDown sets the same root again.
    Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
    // Level 4: four red singles, a blue double and a speaker.
    for (const char* name : {"SingleSeat_Red", "DoubleSeat_Blue"})
        CabinTest::RegisterBlockTemplate(
            name, Engine::Assets::Load<GridObjectDataSo>(std::string("SeatBlocks/") + name));
    CabinTest::RegisterBlockTemplate("Obstacle_Speaker",
                                     Engine::Assets::Load<GridObjectDataSo>("Obstacles/Blocks/Speaker"));
    const auto level = Engine::Assets::Load<CabinoraLevelDataSo>("Levels/Level_04");
    ASSERT_NE(level, nullptr);
    // The grid must take the level's own size before any entry is spawned, or entries beyond 6 by
    // 3 would be skipped.
    cabin.manager->SetupGrid(level->GridData().Rows, level->GridData().Columns);
    for (const GridCellData& entry : level->GridData().CellsData)
        GridSpawnHandlerEvent::Spawn(entry);
    EXPECT_EQ(spawner->PlacedObjects().size(), level->GridData().CellsData.size());
    // Four singles and one double make 4 + 2 = 6 seat cells, and the speaker adds the seventh.
    EXPECT_EQ(Blocks().Count(), 7u) << "six seat cells and the speaker's";
    EXPECT_EQ(ObstacleCells().Count(), 1u);
    EXPECT_EQ(Blocks().GetEmptyGridObjects(Colors::Red).size(), 4u);
}

} // namespace
