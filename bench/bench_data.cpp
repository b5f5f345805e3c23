// Data layer costs: key-value writes per frame, and reading 200 level-sized records from JSON text and
// from an asset folder.
#include "engine/core/Log.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Engine;

namespace {

// The structs describe a level as nested records whose Fields tuples pair JSON keys with member
// pointers; LevelText fills one and writes it through Json::ToText, and the parse and asset
// benchmarks read such text back as LevelRecord. The store benchmarks each work on a database file
// in a scratch folder of their own. Fixtures are built before the timed loop, and folders are
// deleted after it.
struct PassengerAsset {
    int Color = 0;
    bool Visible = true;
    std::string Template;
    static constexpr auto Fields =
        std::tuple{JsonField{"Color", &PassengerAsset::Color}, JsonField{"Visible", &PassengerAsset::Visible},
                   JsonField{"Template", &PassengerAsset::Template}};
};

struct CellPosition {
    int x = 0, y = 0, z = 0;
    static constexpr auto Fields = std::tuple{
        JsonField{"x", &CellPosition::x}, JsonField{"y", &CellPosition::y}, JsonField{"z", &CellPosition::z}};
};

struct CellData {
    CellPosition Position;
    int AssetType = 0;
    AssetRef<PassengerAsset> GridObject; // stands in for any referenced asset: only the path is read
    bool Interactable = true;
    AssetRef<PassengerAsset> Obstacle;
    // The strings are the keys in the text and need not match the members: Position is stored
    // under "CellPosition". Renaming a member leaves the text alone, while changing a string
    // changes the format.
    static constexpr auto Fields = std::tuple{
        JsonField{"CellPosition", &CellData::Position}, JsonField{"AssetType", &CellData::AssetType},
        JsonField{"GridObject", &CellData::GridObject}, JsonField{"Interactable", &CellData::Interactable},
        JsonField{"Obstacle", &CellData::Obstacle}};
};

struct GridData {
    int Columns = 10, Rows = 10;
    std::vector<CellData> CellsData;
    static constexpr auto Fields =
        std::tuple{JsonField{"Columns", &GridData::Columns}, JsonField{"Rows", &GridData::Rows},
                   JsonField{"CellsData", &GridData::CellsData}};
};

struct LevelRecord {
    int Id = 0;
    int AeroplaneType = 0;
    float levelTimeInSeconds = 90;
    std::vector<AssetRef<PassengerAsset>> Passengers;
    GridData Grid;
    // Grid is keyed as "GridData" here, and its own Fields tuple describes the nested object.
    static constexpr auto Fields = std::tuple{
        JsonField{"Id", &LevelRecord::Id}, JsonField{"AeroplaneType", &LevelRecord::AeroplaneType},
        JsonField{"levelTimeInSeconds", &LevelRecord::levelTimeInSeconds},
        JsonField{"Passengers", &LevelRecord::Passengers}, JsonField{"GridData", &LevelRecord::Grid}};
};

// A 10 x 10 cabin with 40 seat blocks and 60 passengers in the queue: about 9 KB of text.
std::string LevelText(int id) {
    LevelRecord level;
    level.Id = id;
    // The time varies with the id so that the records are not all alike: id 10 gives 60.5 + 3 =
    // 63.5 seconds.
    level.levelTimeInSeconds = 60.5f + static_cast<float>(id % 7);
    for (int i = 0; i < 60; ++i)
        level.Passengers.emplace_back("Passengers/Passenger_" + std::to_string(i % 8));
    for (int i = 0; i < 40; ++i) {
        CellData cell;
        // Cells fill the board row by row: i = 23 lands at x 3, z 2, and the 40 cells take up rows
        // 0 to 3 of the default ten.
        cell.Position = {i % 10, 0, i / 10};
        cell.GridObject = AssetRef<PassengerAsset>("SeatBlocks/Double_" + std::to_string(i % 8));
        level.Grid.CellsData.push_back(cell);
    }
    return Json::ToText(level);
}

// Returns an empty folder that exists. The process id keeps simultaneous runs apart, and the name
// keeps the benchmarks of one run apart; anything left under the same path is removed first.
std::filesystem::path ScratchPath(const char* name) {
    auto path = std::filesystem::temp_directory_path() /
                (std::string("cabinora-bench-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// One frame of a game that changed ten keys: ten sets, then the end-of-frame commit.
void BM_StoreTenSetsAndCommit(benchmark::State& state) {
    Log::SetEcho(false);
    const auto folder = ScratchPath("store");
    {
        // The inner block ends the store's life before remove_all deletes the folder holding its
        // file.
        auto store = KeyValueStore::Open(folder / "prefs.sqlite");
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            // Adding the frame number gives every key a new value each time: Key0 goes from 1 to 2
            // and Key9 from 10 to 11 between the first two frames, so no set repeats the stored
            // value.
            for (int k = 0; k < 10; ++k)
                store->SetInt("Key" + std::to_string(k), frame + k);
            benchmark::DoNotOptimize(store->Commit());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreTenSetsAndCommit);

// The common frame: nothing changed, the commit must cost next to nothing.
void BM_StoreIdleCommit(benchmark::State& state) {
    Log::SetEcho(false);
    const auto folder = ScratchPath("idle");
    {
        auto store = KeyValueStore::Open(folder / "prefs.sqlite");
        // One real write is committed before timing, so the measured commits follow a store that
        // has been used but has no new sets.
        store->SetInt("Coins", 5);
        store->Commit();
        for (auto _ : state)
            benchmark::DoNotOptimize(store->Commit());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreIdleCommit);

// Save at pause and quit: commit plus checkpoint with a sync to disk.
void BM_StoreSetAndSave(benchmark::State& state) {
    Log::SetEcho(false);
    const auto folder = ScratchPath("save");
    {
        auto store = KeyValueStore::Open(folder / "prefs.sqlite");
        int frame = 0;
        for (auto _ : state) {
            // The value rises before each save, so no iteration saves an unchanged key.
            store->SetInt("Coins", ++frame);
            benchmark::DoNotOptimize(store->Save());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetAndSave)->Unit(benchmark::kMicrosecond);

// The start of a run: a store of 60 keys, with another module's table, copied, judged and opened.
void BM_StoreOpen(benchmark::State& state) {
    Log::SetEcho(false);
    const auto folder = ScratchPath("open");
    {
        // This store goes out of scope before the loop starts, so the timed opens do not run
        // beside it.
        auto store = KeyValueStore::Open(folder / "prefs.sqlite");
        for (int k = 0; k < 60; ++k)
            store->SetString("Key" + std::to_string(k), std::string(40, 'v'));
        store->Execute("CREATE TABLE pending (id INTEGER PRIMARY KEY, title TEXT)");
    }
    // The opened store is a temporary that dies at the end of the statement, so each iteration
    // times closing as well as opening.
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyValueStore::Open(folder / "prefs.sqlite"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);

void BM_Parse200LevelRecords(benchmark::State& state) {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (int i = 0; i < 200; ++i) {
        texts.push_back(LevelText(i));
        // Sums the size of one full pass over the texts; multiplied by the iterations below, it
        // gives the bytes parsed in the whole run.
        bytes += texts.back().size();
    }
    for (auto _ : state) {
        for (const auto& text : texts)
            benchmark::DoNotOptimize(Json::FromText<LevelRecord>(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Parse200LevelRecords)->Unit(benchmark::kMillisecond);

// The same through the asset folder: listing, reading the files, parsing and caching.
void BM_LoadAll200LevelAssets(benchmark::State& state) {
    Log::SetEcho(false);
    const auto folder = ScratchPath("assets");
    std::filesystem::create_directories(folder / "Levels");
    for (int i = 0; i < 200; ++i) {
        char name[32];
        // Zero padding makes name order match number order: 7 becomes Level_007.json and sorts
        // before Level_010.json.
        std::snprintf(name, sizeof name, "Level_%03d.json", i);
        // The temporary stream closes at the end of the statement, so each file is flushed before
        // LoadAll reads it.
        std::ofstream(folder / "Levels" / name) << LevelText(i);
    }
    Assets::SetRoot(folder);
    for (auto _ : state) {
        // Without this, later iterations could be answered from the cache instead of the files.
        // The clearing is inside the loop, so its cost is part of the measured time.
        Assets::ClearCache();
        auto levels = Assets::LoadAll<LevelRecord>("Levels/");
        // A short result would make the timing look better than it is, so the count is checked
        // against the 200 files written above.
        if (levels.size() != 200)
            state.SkipWithError("levels failed to load");
        benchmark::DoNotOptimize(levels);
    }
    Assets::ClearCache();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAll200LevelAssets)->Unit(benchmark::kMillisecond);

} // namespace
