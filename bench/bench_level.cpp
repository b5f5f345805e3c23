// Frame cost of a level in the gameplay scene: the largest cabin the scene is laid out for (6 columns
// by 10 rows, a full queue of 20 passengers, 14 seat blocks and 6 obstacles) while the front passenger
// searches and never succeeds. Its seats stand behind a wall of obstacles, so each frame's A* searches
// fill the whole open part of the cabin before they fail: the worst frame a level can have. The same
// level with every passenger waiting gives the frame cost without the search.
#include "game/scenes/GameplayScene.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

constexpr int kBenchLevel = 40;

std::string Seat(int column, int row, const std::string& block) {
    return "{\"CellPosition\": {\"x\": " + std::to_string(column) +
           ", \"y\": 0, \"z\": " + std::to_string(row) +
           "}, \"AssetType\": 0, \"GridObject\": \"SeatBlocks/" + block +
           "\", \"Interactable\": true, \"Obstacle\": null}";
}

std::string Obstacle(int column, int row) {
    return "{\"CellPosition\": {\"x\": " + std::to_string(column) +
           ", \"y\": 0, \"z\": " + std::to_string(row) +
           "}, \"AssetType\": 1, \"GridObject\": null, \"Interactable\": false, \"Obstacle\": "
           "\"Obstacles/DiscoBall\"}";
}

// Rows 0-5 open but for a few red, green and yellow blocks; a wall of obstacles across row 6; the blue
// seats (three doubles and six singles: twelve candidates) behind it. The front passenger is blue.
std::string LargestLevel() {
    std::string cells;
    auto add = [&cells](const std::string& cell) { cells += (cells.empty() ? "" : ", ") + cell; };
    add(Seat(1, 2, "DoubleSeat_Red"));
    add(Seat(4, 2, "SingleSeat_Green"));
    add(Seat(0, 4, "SingleSeat_Yellow"));
    add(Seat(3, 4, "DoubleSeat_Green"));
    add(Seat(5, 5, "SingleSeat_Red"));
    for (int column = 0; column < 6; ++column)
        add(Obstacle(column, 6));
    for (int column = 0; column < 6; column += 2)
        add(Seat(column, 8, "DoubleSeat_Blue"));
    for (int column = 0; column < 6; ++column)
        add(Seat(column, 9, "SingleSeat_Blue"));
    std::string queue = "\"Passengers/Passenger_Blue\"";
    const char* others[] = {"Red", "Green", "Yellow", "Blue"};
    for (int i = 1; i < 20; ++i)
        queue += std::string(", \"Passengers/Passenger_") + others[i % 4] + "\"";
    return "{\"LevelInfo\": {\"Id\": " + std::to_string(kBenchLevel) +
           ", \"AeroplaneType\": 0, \"levelTimeInSeconds\": 60, \"Passengers\": [" + queue +
           "], \"GridData\": {\"Columns\": 6, \"Rows\": 10, \"CellsData\": [" + cells + "]}}}";
}

// The shipped assets plus the bench level in a scratch asset folder, a store in memory, and a runtime
// on the virtual clock with the bench level built (it waits for Play, as every level after the first).
class BenchLevel {
public:
    BenchLevel() {
        _root =
            std::filesystem::temp_directory_path() / ("cabinora-bench-level-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::copy(CABINORA_ASSETS_DIR, _root, std::filesystem::copy_options::recursive);
        std::ofstream(_root / "Levels" / "Level_40.json") << LargestLevel();
        Engine::Assets::SetRoot(_root);
        Engine::Log::SetEcho(false);
        Engine::Prefs::Install(Engine::KeyValueStore::OpenInMemory());
        Engine::Runtime::Options options;
        options.virtualClock = true;
        options.frameTime = 1.0 / 60.0;
        runtime = std::make_unique<Engine::Runtime>(options);
        GameplayScene::Register();
        Engine::Prefs::SetInt("CurrentLevel", kBenchLevel);
        Engine::SceneManager::LoadScene(GameplayScene::Name);
        runtime->StepFrames(3);
    }
    ~BenchLevel() {
        runtime.reset();
        Engine::Prefs::Uninstall();
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    BenchLevel(const BenchLevel&) = delete;
    BenchLevel& operator=(const BenchLevel&) = delete;

    [[nodiscard]] static GridPassenger* Searching() {
        for (GridPassenger* p : Engine::FindObjectsOfType<GridPassenger>())
            if (p->State() == GridPassengerState::SearchingPath)
                return p;
        return nullptr;
    }
    [[nodiscard]] static bool AnyoneSearching() {
        for (const GridPassenger* p : Engine::FindObjectsOfType<GridPassenger>())
            if (p->State() == GridPassengerState::SearchingPath)
                return true;
        return false;
    }

    std::unique_ptr<Engine::Runtime> runtime;

private:
    std::filesystem::path _root;
};

void BM_LargestLevelFrontPassengerSearching(benchmark::State& state) {
    BenchLevel level;
    if (LevelHandler::TotalPassengers() != 20) {
        state.SkipWithError("the bench level did not build");
        return;
    }
    PassengerQueueManagerEvent::PerformFirstPersonAction();
    level.runtime->StepFrames(30);
    for (auto _ : state)
        level.runtime->Step();
    if (!BenchLevel::AnyoneSearching())
        state.SkipWithError("the front passenger stopped searching");
}
BENCHMARK(BM_LargestLevelFrontPassengerSearching)->Unit(benchmark::kMicrosecond);

// The search step alone: one candidate block, one A* search per free seat on a fresh node grid.
void BM_LargestLevelSearchStep(benchmark::State& state) {
    BenchLevel level;
    PassengerQueueManagerEvent::PerformFirstPersonAction();
    level.runtime->StepFrames(2);
    GridPassenger* front = BenchLevel::Searching();
    if (!front) {
        state.SkipWithError("nobody searches");
        return;
    }
    for (auto _ : state)
        front->SearchForPath();
    if (front->State() != GridPassengerState::SearchingPath)
        state.SkipWithError("the search found a seat");
}
BENCHMARK(BM_LargestLevelSearchStep)->Unit(benchmark::kMicrosecond);

void BM_LargestLevelWaiting(benchmark::State& state) {
    BenchLevel level;
    level.runtime->StepFrames(30);
    for (auto _ : state)
        level.runtime->Step();
    if (BenchLevel::AnyoneSearching())
        state.SkipWithError("a passenger searched without being told");
}
BENCHMARK(BM_LargestLevelWaiting)->Unit(benchmark::kMicrosecond);

} // namespace
