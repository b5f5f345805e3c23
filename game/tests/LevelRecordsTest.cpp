// Level records and the assets they point to: their JSON form and defaults, the load-time reports
// that name the file and the field, and the shipped levels loading clean.
#include "game/tests/CabinTestObjects.h"

#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <string>

namespace {

// The sample assets spell a size both ways, as an x/y object here and as a plain pair in kDouble,
// so the tests that load them cover both readings.
constexpr std::string_view kBlue = R"({"gridObjectData": {"Id": 1, "color": 1, "Size": {"x": 1, "y": 1},
                                       "ObjectPrefab": "SingleSeat_Blue"}, "SeatType": 0})";
// Colour 4 must read as Red and seat type 1 as DoubleSeat. The size (1, 2) differs in its two
// numbers, so a reader that swapped them would be caught.
constexpr std::string_view kDouble = R"({"gridObjectData": {"Id": 11, "color": 4, "Size": [1, 2],
                                         "ObjectPrefab": "DoubleSeat_Red"}, "SeatType": 1})";
constexpr std::string_view kDisco = R"({"Id": 101, "ObstacleType": 0, "ObstacleSize": {"x": 1, "y": 1},
                                        "ObstaclePrefab": "Obstacle_DiscoBall"})";
constexpr std::string_view kPassenger = R"({"passengerInfo": {"color": 1, "isVisible": false,
                                            "passengerPrefab": "Passenger"}})";

// Splices text fragments into one level record. The cells go inside brackets written here, so they
// are passed as comma-separated entries or as an empty string, while the passengers bring their
// own brackets and the size is two bare key pairs. The Id is 7 whatever file the text is written
// to.
std::string Level(std::string_view cells, std::string_view passengers = R"(["Passengers/Blue"])",
                  std::string_view size = R"("Columns": 3, "Rows": 6)") {
    return R"({"LevelInfo": {"Id": 7, "AeroplaneType": 1, "levelTimeInSeconds": 45, "Passengers": )" +
           std::string(passengers) + R"(, "GridData": {)" + std::string(size) + R"(, "CellsData": [)" +
           std::string(cells) + "]}}}";
}

class LevelRecordsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The root must point at the scratch folder before a test loads anything, because names
        // such as SeatBlocks/Blue are resolved against it.
        Engine::Assets::SetRoot(folder.Path());
        folder.Write("SeatBlocks/Blue.json", kBlue);
        folder.Write("SeatBlocks/Double.json", kDouble);
        folder.Write("Obstacles/Disco.json", kDisco);
        folder.Write("Passengers/Blue.json", kPassenger);
    }
    void TearDown() override {
        // The asset root is shared by the whole process and outlives the fixture, so it goes back
        // to the shipped folder for the tests that follow.
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        EngineFixture::TearDown();
    }

    CabinTest::ScratchFolder folder;
};

// Follows one level from file to objects: LoadAll reads the record, and Get() on its references
// gives the passenger, the block and the obstacle. Positions and flags are written differently in
// the two entries so that both spellings of a triple and both values of Interactable are read.
TEST_F(LevelRecordsTest, ALevelReadsWithItsAssetsAndShortcuts) {
    folder.Write(
        "Levels/Level_07.json",
        Level(
            R"({"CellPosition": {"x": 1, "y": 3, "z": 2}, "AssetType": 0, "GridObject": "SeatBlocks/Double"},
                          {"CellPosition": [0, 0, 5], "AssetType": 1, "Interactable": false, "Obstacle": "Obstacles/Disco"})"));
    const auto levels = CabinoraLevelDataSo::LoadAll("Levels/");
    // The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(levels.size(), 1u);
    const CabinoraLevelDataSo& level = *levels[0];
    EXPECT_EQ(level.Id(), 7);
    EXPECT_EQ(level.AeroplaneType(), AeroplaneType::PartyPlane);
    EXPECT_EQ(level.LevelTimeInSeconds(), 45);
    ASSERT_EQ(level.Passengers().size(), 1u);
    const auto passenger = level.Passengers()[0].Get();
    ASSERT_NE(passenger, nullptr);
    EXPECT_EQ(passenger->Color(), Colors::Blue);
    EXPECT_FALSE(passenger->IsVisible());
    EXPECT_EQ(passenger->PassengerPrefab(), "Passenger");

    ASSERT_EQ(level.GridData().CellsData.size(), 2u);
    const GridCellData& seat = level.GridData().CellsData[0];
    EXPECT_TRUE(seat.IsSeatObject());
    EXPECT_EQ(seat.CellPosition, glm::ivec3(1, 3, 2)) << "y is kept as written and ignored by spawning";
    EXPECT_TRUE(seat.Interactable) << "left out, an entry is interactable";
    const auto block = seat.GridObject.Get();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Id(), 11);
    EXPECT_EQ(block->Color(), Colors::Red);
    EXPECT_EQ(block->ObjectSize(), glm::ivec2(1, 2));
    EXPECT_EQ(block->SeatType(), SeatTypes::DoubleSeat);
    // This compares pointers, not contents: the level's reference and a direct load by name must
    // give the same object, so a change to a loaded asset is seen by all its holders.
    EXPECT_EQ(block, Engine::Assets::Load<GridObjectDataSo>("SeatBlocks/Double")) << "assets are shared";

    const GridCellData& obstacle = level.GridData().CellsData[1];
    EXPECT_TRUE(obstacle.IsObstacleObject());
    EXPECT_FALSE(obstacle.Interactable);
    EXPECT_EQ(obstacle.Obstacle.Get()->ObstacleSize, glm::ivec2(1, 1));
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

// A record may leave out whole sections. The level here has no GridData and still gets the 3 x 6
// cabin, which lies within the limits checked on loading, so a bare level is accepted and not
// skipped.
TEST_F(LevelRecordsTest, MissingFieldsKeepTheirDefaults) {
    folder.Write("Levels/Level_01.json", R"({"LevelInfo": {"Id": 1}})");
    folder.Write("SeatBlocks/Bare.json", R"({"gridObjectData": {}})");
    const auto level = Engine::Assets::Load<CabinoraLevelDataSo>("Levels/Level_01");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->AeroplaneType(), AeroplaneType::NormalPlane);
    EXPECT_EQ(level->LevelTimeInSeconds(), 60);
    EXPECT_TRUE(level->Passengers().empty());
    EXPECT_EQ(level->GridData().Columns, 3);
    EXPECT_EQ(level->GridData().Rows, 6);
    const auto bare = Engine::Assets::Load<GridObjectDataSo>("SeatBlocks/Bare");
    ASSERT_NE(bare, nullptr);
    // A missing colour reads as NoColor and the asset still loads, unlike a number that matches no
    // colour, which makes the loader skip the asset.
    EXPECT_EQ(bare->Color(), Colors::NoColor);
    EXPECT_EQ(bare->ObjectSize(), glm::ivec2(1, 1));
    // The prefab and the name are optional values, so text left out of the file can be told apart
    // from text that is present but empty.
    EXPECT_FALSE(bare->ObjectPrefab().has_value());
    EXPECT_FALSE(bare->gridObjectData.Name.has_value());
}

// One broken file and the report it must cause. The folder at the start of the file name also
// decides which record type the test loads, so a new row needs one of the folders handled in the
// loop; other names are loaded as levels.
struct BadAsset {
    const char* name;
    const char* file;
    // Owns its text because the level rows are built by Level(), whose result is a temporary that
    // a plain pointer would outlive.
    std::string text;
    const char* reported; // the line must carry the file and the field
};

TEST_F(LevelRecordsTest, BadAssetsAreSkippedNamingFileAndField) {
    // Each level row for the cabin limits isolates an edge: 7 x 6 breaks only the columns and 6 x
    // 11 only the rows. In 65536 x 65537 both are out of range, yet one report about the columns
    // is expected, so checking stops at the first bad field.
    const BadAsset cases[] = {
        {"unknown block colour", "SeatBlocks/Bad.json", R"({"gridObjectData": {"color": 9}})",
         "Asset 'SeatBlocks/Bad.json' skipped: gridObjectData.color: unknown colour 9"},
        {"zero block size", "SeatBlocks/Flat.json",
         R"({"gridObjectData": {"color": 1, "Size": {"x": 0, "y": 2}}})",
         "Asset 'SeatBlocks/Flat.json' skipped: gridObjectData.Size: size (0, 2)"},
        {"zero obstacle size", "Obstacles/Flat.json", R"({"ObstacleSize": [1, 0]})",
         "Asset 'Obstacles/Flat.json' skipped: ObstacleSize: size (1, 0)"},
        {"unknown passenger colour", "Passengers/Bad.json", R"({"passengerInfo": {"color": -1}})",
         "Asset 'Passengers/Bad.json' skipped: passengerInfo.color: unknown colour -1"},
        {"level without columns", "Levels/Level_09.json", Level("", "[]", R"("Columns": 0, "Rows": 6)"),
         "Asset 'Levels/Level_09.json' skipped: LevelInfo.GridData.Columns"},
        // Cabins the scene cannot show: the largest of them once overflowed the path finder's node grid,
        // and the others cost gigabytes or seconds a frame.
        {"65536 x 65537 cabin", "Levels/Level_10.json", Level("", "[]", R"("Columns": 65536, "Rows": 65537)"),
         "Asset 'Levels/Level_10.json' skipped: LevelInfo.GridData.Columns: a cabin has 1 to 6 columns, got "
         "65536"},
        {"2e9 x 2e9 cabin", "Levels/Level_11.json",
         Level("", "[]", R"("Columns": 2000000000, "Rows": 2000000000)"),
         "Asset 'Levels/Level_11.json' skipped: LevelInfo.GridData.Columns"},
        {"one column over", "Levels/Level_12.json", Level("", "[]", R"("Columns": 7, "Rows": 6)"),
         "Asset 'Levels/Level_12.json' skipped: LevelInfo.GridData.Columns"},
        {"one row over", "Levels/Level_13.json", Level("", "[]", R"("Columns": 6, "Rows": 11)"),
         "Asset 'Levels/Level_13.json' skipped: LevelInfo.GridData.Rows: a cabin has 1 to 10 rows, got 11"},
        {"cell not a triple", "Levels/Level_08.json", Level(R"({"CellPosition": [1, 2]})"),
         "Asset 'Levels/Level_08.json' skipped: LevelInfo.GridData.CellsData[0].CellPosition: expected 3 "
         "integers"},
    };
    for (const BadAsset& c : cases) {
        folder.Write(c.file, c.text);
        // Clearing the log for each row makes the count of one below belong to this file alone.
        Engine::Log::ClearCaptured();
        // The name keeps its .json ending here, while other tests load without it, so Load has to
        // accept both forms.
        const std::string path = c.file;
        bool loaded = true;
        if (path.starts_with("SeatBlocks/"))
            loaded = Engine::Assets::Load<GridObjectDataSo>(path) != nullptr;
        else if (path.starts_with("Obstacles/"))
            loaded = Engine::Assets::Load<GridObstacleSo>(path) != nullptr;
        else if (path.starts_with("Passengers/"))
            loaded = Engine::Assets::Load<GridPassengerDataSo>(path) != nullptr;
        else
            loaded = Engine::Assets::Load<CabinoraLevelDataSo>(path) != nullptr;
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_TRUE(Logged(c.reported)) << c.name << ": " << ErrorLines();
        // Exactly one line is allowed: a skipped asset must not be reported a second time by a
        // later stage.
        EXPECT_EQ(Engine::Log::Captured().size(), 1u) << c.name << ": " << ErrorLines();
    }
}

// Draws the line between two kinds of fault. A bad value in a record's own fields loses the whole
// asset, but a reference that does not load or an entry that does not fit is reported and the
// level is kept.
TEST_F(LevelRecordsTest, BadEntriesAreReportedAndTheLevelStillLoads) {
    // Colour 12 makes the block itself unloadable, so two reports follow: one for the block file
    // and one for the level entry that names it.
    folder.Write("SeatBlocks/Bad.json", R"({"gridObjectData": {"color": 12}})");
    // In the 3 x 6 cabin the columns run from 0 to 2, so x = 3 is outside. The double block at (2,
    // 0, 1) sticks out because the 2 of its size (1, 2) runs across the columns, over 2 and 3;
    // along the rows it would have fitted.
    folder.Write("Levels/Level_03.json",
                 Level(R"({"CellPosition": [0, 0, 0], "GridObject": "SeatBlocks/Blue"},
                          {"CellPosition": [3, 0, 0], "GridObject": "SeatBlocks/Blue"},
                          {"CellPosition": [2, 0, 1], "GridObject": "SeatBlocks/Double"},
                          {"CellPosition": [0, 0, 0], "AssetType": 1, "Obstacle": "Obstacles/Disco"},
                          {"CellPosition": [1, 0, 1], "GridObject": "SeatBlocks/Bad"},
                          {"CellPosition": [1, 0, 2], "AssetType": 4},
                          {"CellPosition": [2, 0, 5], "AssetType": 1})",
                       R"(["Passengers/Blue", "Passengers/Nobody"])"));
    const auto levels = CabinoraLevelDataSo::LoadAll("Levels/");
    ASSERT_EQ(levels.size(), 1u);

    const char* prefix = "Level asset 'Levels/Level_03.json': ";
    const std::string reports[] = {
        "LevelInfo.Passengers[1]: passenger asset 'Passengers/Nobody' did not load",
        "LevelInfo.GridData.CellsData[1].CellPosition: cell (3, 0, 0) lies outside the 3 x 6 cabin",
        "LevelInfo.GridData.CellsData[2].CellPosition: a block of size (1, 2) at (2, 0, 1) sticks out",
        "LevelInfo.GridData.CellsData[3].CellPosition: cells at (0, 0, 0) are already taken by an earlier "
        "entry",
        "LevelInfo.GridData.CellsData[4].GridObject: seat-block asset 'SeatBlocks/Bad' did not load",
        "LevelInfo.GridData.CellsData[5].AssetType: unknown asset type 4",
        "LevelInfo.GridData.CellsData[6].Obstacle: no obstacle asset given",
    };
    for (const std::string& report : reports)
        EXPECT_TRUE(Logged(prefix + report)) << report;
    EXPECT_TRUE(Logged("Asset 'SeatBlocks/Bad.json' skipped: gridObjectData.color"));
    // Entry 0 is sound and shares its cell with entry 3. The clash is charged to the later entry,
    // so the first one must not be named.
    EXPECT_FALSE(Logged("CellsData[0]"));
    // Logged only proves that the expected lines are there. The count from CheckEntries shows that
    // the level's own check finds nothing beyond the listed problems.
    EXPECT_EQ(levels[0]->CheckEntries().size(), std::size(reports));
}

} // namespace

// The shipped content, read from the real asset folder.
TEST(ShippedLevelsTest, EveryShippedLevelLoadsWithoutAReport) {
    // This test has no fixture, so it sets the log and the asset root itself before loading.
    Engine::Log::SetEcho(false);
    Engine::Log::ClearCaptured();
    Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
    const auto levels = CabinoraLevelDataSo::LoadAll("Levels/");
    ASSERT_GE(levels.size(), 3u);
    // Ids must run 1, 2, 3 and on in the order LoadAll returns the files, so a gap, a duplicate or
    // a file sorted out of place fails here.
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i]->Id(), static_cast<int>(i) + 1);
    // The message is built only when the expectation fails, that is when the log has a line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;

    // The first level teaches a drag: a seat block stands on the entrance cell.
    const CabinoraLevelDataSo& first = *levels[0];
    const auto& cells = first.GridData().CellsData;
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const GridCellData& cell) {
        return cell.IsSeatObject() && cell.CellPosition == glm::ivec3(0, 0, 0);
    }));
    EXPECT_FALSE(first.Passengers().empty());
    // Drops the shipped assets from the shared cache so that a later test with another root does
    // not get them by name.
    Engine::Assets::ClearCache();
}
