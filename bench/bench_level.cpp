// Frame cost of the shipped levels, headless: each of the 50 levels built in the gameplay scene as a
// player meets it, the front passenger told to act, and the frames measured once the cabin has settled
// (one passenger searching every frame, nobody walking). Most levels need a move before anyone can
// sit, so the search fails and runs again every frame: the frame a level spends most of its time in.
// Each run also counts allocations per frame. At the end the worst five levels and the median of all
// are printed.
//
// A* on the largest cabin (6 x 7, level 44) is measured found (corner to corner, a 12-cell path) and
// failed (the far corner walled in, so every other cell is searched), each beside the same search
// written the straightforward way (a new neighbour list per expanded node, a hash set of closed nodes,
// membership by scanning the open list, a new path list) on the same nodes and neighbour rule.
#include "bench/AllocationCounter.h"

#include "game/scenes/GameplayScene.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kShippedLevels = 50;
constexpr int kFramesPerRun = 2000;
constexpr int kLargestCabinLevel = 44;

// A shipped level in the gameplay scene on the virtual clock, with a store in memory. Every level but
// the first waits for Play, so its clock has not started.
class LevelScene {
public:
    explicit LevelScene(int level) {
        Engine::Log::SetEcho(false);
        Engine::Prefs::Install(Engine::KeyValueStore::OpenInMemory());
        Engine::Runtime::Options options;
        options.virtualClock = true;
        options.frameTime = 1.0 / 60.0;
        runtime = std::make_unique<Engine::Runtime>(options);
        GameplayScene::Register();
        Engine::Prefs::SetInt("CurrentLevel", level);
        Engine::SceneManager::LoadScene(GameplayScene::Name);
        runtime->StepFrames(3);
    }
    ~LevelScene() {
        runtime.reset();
        Engine::Prefs::Uninstall();
    }
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // Tells the front passenger to act and steps until one passenger has searched for a second with
    // nobody walking to a seat or jumping (the queue's passengers stay in the state of their last step
    // forward). False when that never happens (the level seats everyone by itself).
    bool Settle() {
        PassengerQueueManagerEvent::PerformFirstPersonAction();
        int steady = 0;
        for (int frame = 0; frame < 60 * 60 && steady < 60; ++frame) {
            runtime->Step();
            steady = OneSearchingNobodyWalking() ? steady + 1 : 0;
        }
        return steady >= 60;
    }

    [[nodiscard]] static GridPassenger* Searching() {
        for (GridPassenger* p : Engine::FindObjectsOfType<GridPassenger>())
            if (p->State() == GridPassengerState::SearchingPath)
                return p;
        return nullptr;
    }

    [[nodiscard]] static bool OneSearchingNobodyWalking() {
        int searching = 0;
        for (const GridPassenger* p : Engine::FindObjectsOfType<GridPassenger>()) {
            switch (p->State()) {
            case GridPassengerState::SearchingPath:
                ++searching;
                break;
            case GridPassengerState::MovingTowardsPath:
            case GridPassengerState::JumpTowardsSeat:
                return false;
            default:
                break;
            }
        }
        return searching == 1;
    }

    std::unique_ptr<Engine::Runtime> runtime;
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}

void BM_ShippedLevelFrame(benchmark::State& state) {
    LevelScene scene(static_cast<int>(state.range(0)));
    if (!scene.Settle()) {
        state.SkipWithError("the cabin never settled with one passenger searching");
        return;
    }
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        scene.runtime->Step();
    ReportAllocations(state, before);
    if (!LevelScene::OneSearchingNobodyWalking())
        state.SkipWithError("the search ended during the run");
}
BENCHMARK(BM_ShippedLevelFrame)
    ->DenseRange(1, kShippedLevels)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

// ---- A* on the largest cabin ----------------------------------------------------------------------

// The straightforward form of the same search, for the baseline: neighbours up, down (not into a
// block), right, left; lowest F, then lowest h, then the earliest in the open list.
std::optional<std::vector<GridCellNode*>> StraightforwardFindPath(GridPathFinder& finder, GridCellNode& start,
                                                                  GridCellNode& target) {
    const GridManager& manager = *GridManager::Instance();
    std::vector<GridCellNode*> open;
    std::unordered_set<const GridCellNode*> closed;
    if (!start.isWalkable)
        return std::nullopt;
    open.push_back(&start);
    while (!open.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < open.size(); ++i) {
            const GridCellNode* c = open[i];
            const GridCellNode* b = open[best];
            if (c->FCost() < b->FCost() || (c->FCost() == b->FCost() && c->hCost < b->hCost))
                best = i;
        }
        GridCellNode* current = open[best];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        closed.insert(current);
        if (current == &target) {
            std::vector<GridCellNode*> path;
            for (KvPathNode* node = &target; node; node = node->parent)
                path.push_back(static_cast<GridCellNode*>(node));
            std::reverse(path.begin(), path.end());
            return path;
        }
        const int row = current->cellPosition.z;
        const int column = current->cellPosition.x;
        std::vector<GridCellNode*> neighbours;
        finder.AddNeighbour(row + 1, column, neighbours);
        if (!manager.GridData().HasObject({column, 0, row - 1}))
            finder.AddNeighbour(row - 1, column, neighbours);
        finder.AddNeighbour(row, column + 1, neighbours);
        finder.AddNeighbour(row, column - 1, neighbours);
        for (GridCellNode* neighbour : neighbours) {
            if (!neighbour->isWalkable || closed.count(neighbour))
                continue;
            const int newCost = current->gCost + finder.GetDistance(*current, *neighbour);
            const bool inOpen = std::find(open.begin(), open.end(), neighbour) != open.end();
            if (newCost >= neighbour->gCost && inOpen)
                continue;
            neighbour->gCost = newCost;
            neighbour->hCost = finder.GetDistance(*neighbour, target);
            neighbour->parent = current;
            if (!inOpen)
                open.push_back(neighbour);
        }
    }
    return std::nullopt;
}

enum class Search { Found, Failed };
enum class Form { Finder, Straightforward };

// The front passenger's finder on level 44's cabin, every node walkable; for the failed search the far
// corner's two neighbours are walls.
void AStar(benchmark::State& state, Search search, Form form) {
    LevelScene scene(kLargestCabinLevel);
    GridPassenger* finder = Engine::FindObjectOfType<GridPassenger>();
    if (!finder) {
        state.SkipWithError("no passenger");
        return;
    }
    finder->InitGrid();
    KvNodeGrid<GridCellNode>& grid = finder->Grid;
    if (grid.Columns() != 6 || grid.Rows() != 7) {
        state.SkipWithError("level 44 is no longer 6 x 7");
        return;
    }
    GridCellNode& start = grid.At(0, 0);
    GridCellNode& target = grid.At(5, 6);
    if (search == Search::Failed) {
        grid.At(4, 6).isWalkable = false;
        grid.At(5, 5).isWalkable = false;
    }
    std::size_t cells = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        if (form == Form::Finder) {
            const auto path = finder->FindPath(start, target, true);
            cells = path ? path->size() : 0;
        } else {
            const auto path = StraightforwardFindPath(*finder, start, target);
            cells = path ? path->size() : 0;
        }
        benchmark::DoNotOptimize(cells);
    }
    ReportAllocations(state, before);
    if (cells != (search == Search::Found ? 12u : 0u))
        state.SkipWithError("the search did not give the expected path");
}

void BM_AStarFound(benchmark::State& state) {
    AStar(state, Search::Found, Form::Finder);
}
void BM_AStarFoundStraightforward(benchmark::State& state) {
    AStar(state, Search::Found, Form::Straightforward);
}
void BM_AStarFailed(benchmark::State& state) {
    AStar(state, Search::Failed, Form::Finder);
}
void BM_AStarFailedStraightforward(benchmark::State& state) {
    AStar(state, Search::Failed, Form::Straightforward);
}
BENCHMARK(BM_AStarFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarFoundStraightforward)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarFailed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarFailedStraightforward)->Unit(benchmark::kMicrosecond);

// ---- The summary ----------------------------------------------------------------------------------

// The console report, then the worst five levels and the median over all levels, taken from each
// level's median when repetitions are asked for and from its single run otherwise.
class LevelSummary : public benchmark::ConsoleReporter {
public:
    explicit LevelSummary(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_name.function_name != "BM_ShippedLevelFrame" || run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            const int level = std::atoi(run.run_name.args.c_str());
            _levels[level] = {run.GetAdjustedRealTime(),
                              run.counters.count("allocs/iter") ? run.counters.at("allocs/iter").value : 0.0};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (_levels.empty())
            return;
        std::vector<std::pair<double, int>> byTime;
        double mostAllocations = 0.0;
        for (const auto& [level, figures] : _levels) {
            byTime.emplace_back(figures.first, level);
            mostAllocations = std::max(mostAllocations, figures.second);
        }
        std::sort(byTime.begin(), byTime.end(), std::greater<>());
        std::printf("\nShipped levels, one frame with a passenger searching (us), %zu levels:\n",
                    byTime.size());
        std::printf("  worst five:");
        for (std::size_t i = 0; i < std::min<std::size_t>(5, byTime.size()); ++i)
            std::printf(" level %d %.2f;", byTime[i].second, byTime[i].first);
        const std::size_t n = byTime.size();
        const double median =
            n % 2 ? byTime[n / 2].first : (byTime[n / 2 - 1].first + byTime[n / 2].first) / 2.0;
        std::printf("\n  median of all: %.2f\n  most allocations per frame: %.2f\n", median, mostAllocations);
    }

private:
    std::map<int, std::pair<double, double>> _levels; // level -> (time, allocations per frame)
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Colour only on a terminal, as the library's own reporter does.
    LevelSummary reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
