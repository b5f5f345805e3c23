// level_draft: drafts a level record from a seed, for a designer to shape by hand. It lays a random way
// in from the entrance, puts random blocks where a passenger on that way could sit, packs some spare
// blocks into the rest of the cabin (--filler), gives seats passengers, and then climbs: at every step
// it weighs a sample of single drags (mostly onto the way in) with the solver and takes the one after
// which the level needs the most moves. Drafts are tried until one's fewest-move solution lies in the
// asked range within the solver's position cap, so a shipped level stays quick to check. The clock is
// the solver's fair clock plus the asked margin (--margin, percent), rounded up to 5 s.
//
//     level_draft --id 12 --columns 4 --rows 6 --way 5 --colors BRG --doubles 40 --obstacles 1
//                 --fixed 1 --hidden 20 --filler 30 --party --min-moves 3 --max-moves 4 --seed 7
//                 > Level_12.json
//
// The record goes to standard output, its description and solution to standard error.
#include "tools/ToolRuntime.h"

#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/LevelText.h"

#include "engine/data/Json.h"
#include "engine/util/EnumNames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string assets;
    unsigned seed = 1;
    int id = 1;
    int columns = 3;
    int rows = 6;
    // Length of the way in, in cells.
    int freeCells = 6;
    std::string colors = "BR";
    int doublesPercent = 30;
    int obstacles = 0;
    int fixed = 0;
    int hiddenPercent = 0;
    bool party = false;
    bool verbose = false;
    int minMoves = 1;
    int maxMoves = 2;
    // Added to the solver's fair clock: enough to recover from a slip, not enough to dawdle.
    int marginPercent = 30;
    int minimumClock = 0;
    int attempts = 3000;
    // Climbing steps from a cabin where everyone can already sit.
    int scramble = 6;
    // Seats that get a passenger; the others are spare.
    int fillPercent = 100;
    // Share of the cells left over beside the way that get a spare block, to pack the cabin.
    int fillerPercent = 0;
    // Share of climbing drags that end on the way in.
    int blockPercent = 70;
    // Random drags weighed at each climbing step.
    int candidates = 6;
    // Caps every solve, the climb's included: a draft the solver needs more positions for is dropped,
    // which keeps the content check of the shipped levels quick.
    std::size_t maxStates = 30000;
};

Colors ColorOf(char letter) {
    switch (letter) {
    case 'B':
        return Colors::Blue;
    case 'G':
        return Colors::Green;
    case 'Y':
        return Colors::Yellow;
    case 'R':
        return Colors::Red;
    default:
        return Colors::NoColor;
    }
}

// One random cabin where every seat can be reached; empty when no seat found room.
std::optional<CabinoraLevelDataSo> Draft(const Options& o, std::mt19937& random, std::vector<bool>& way) {
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const int cells = o.columns * o.rows;
    std::vector<int> kind(static_cast<std::size_t>(cells), 0); // 0 free, 1 block, 2 obstacle
    LevelInfo info;
    info.Id = o.id;
    info.AeroplaneType = o.party ? AeroplaneType::PartyPlane : AeroplaneType::NormalPlane;
    info.GridData.Columns = o.columns;
    info.GridData.Rows = o.rows;

    std::vector<int> order(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);

    int obstacles = 0;
    for (int cell : order) {
        if (obstacles == o.obstacles)
            break;
        if (cell == 0)
            continue;
        kind[static_cast<std::size_t>(cell)] = 2;
        GridCellData entry;
        entry.CellPosition = {cell % o.columns, 0, cell / o.columns};
        entry.AssetType = GridCellAssetType::Obstacle;
        entry.Interactable = false;
        entry.Obstacle =
            Engine::AssetRef<GridObstacleSo>(chance(50) ? "Obstacles/DiscoBall" : "Obstacles/Speaker");
        info.GridData.CellsData.push_back(entry);
        ++obstacles;
    }

    // A way in first: a random walk from the entrance that stays free. Seats go where a passenger on
    // that way can sit down (from the entrance side or from beside), so the cabin starts out seatable
    // and the scramble below makes the puzzle.
    way.assign(static_cast<std::size_t>(cells), false);
    way[0] = true;
    int wayCells = 1;
    for (int at = 0, guard = 0; wayCells < o.freeCells && guard < 400; ++guard) {
        const int column = at % o.columns;
        const int row = at / o.columns;
        const int pick = static_cast<int>(random() % 4);
        const int next = pick == 0   ? (row + 1 < o.rows ? at + o.columns : -1)
                         : pick == 1 ? (row > 0 ? at - o.columns : -1)
                         : pick == 2 ? (column + 1 < o.columns ? at + 1 : -1)
                                     : (column > 0 ? at - 1 : -1);
        if (next < 0 || kind[static_cast<std::size_t>(next)] == 2)
            continue;
        at = next;
        if (!way[static_cast<std::size_t>(at)]) {
            way[static_cast<std::size_t>(at)] = true;
            ++wayCells;
        }
    }
    const auto seatable = [&](int cell) {
        const int column = cell % o.columns;
        const int row = cell / o.columns;
        return kind[static_cast<std::size_t>(cell)] == 0 && !way[static_cast<std::size_t>(cell)] &&
               ((row > 0 && way[static_cast<std::size_t>(cell - o.columns)]) ||
                (column > 0 && way[static_cast<std::size_t>(cell - 1)]) ||
                (column + 1 < o.columns && way[static_cast<std::size_t>(cell + 1)]));
    };

    std::vector<Colors> seatColors;
    std::vector<std::size_t> blockEntries;
    // A seat block on the cell (and the one to its right for a double), marked taken.
    const auto placeBlock = [&](int cell, bool isDouble, Colors color) {
        kind[static_cast<std::size_t>(cell)] = 1;
        if (isDouble)
            kind[static_cast<std::size_t>(cell + 1)] = 1;
        GridCellData entry;
        entry.CellPosition = {cell % o.columns, 0, cell / o.columns};
        entry.AssetType = GridCellAssetType::Seat;
        entry.GridObject = Engine::AssetRef<GridObjectDataSo>(std::string("SeatBlocks/") +
                                                              (isDouble ? "DoubleSeat_" : "SingleSeat_") +
                                                              Engine::EnumName(color));
        blockEntries.push_back(info.GridData.CellsData.size());
        info.GridData.CellsData.push_back(entry);
    };
    std::shuffle(order.begin(), order.end(), random);
    for (int cell : order) {
        if (!seatable(cell))
            continue;
        const int column = cell % o.columns;
        // The second seat of a double needs its own way in as well.
        const bool roomRight = column + 1 < o.columns && seatable(cell + 1);
        const bool isDouble = roomRight && chance(o.doublesPercent);
        const Colors color = ColorOf(o.colors[random() % o.colors.size()]);
        placeBlock(cell, isDouble, color);
        seatColors.insert(seatColors.end(), isDouble ? 2 : 1, color);
    }
    if (seatColors.empty())
        return std::nullopt;

    // Spare blocks in the cells nobody on the way can reach yet: they carry no passengers, but they
    // crowd the cabin, so clearing a way in takes more drags.
    const auto leftover = [&](int cell) {
        return kind[static_cast<std::size_t>(cell)] == 0 && !way[static_cast<std::size_t>(cell)];
    };
    std::shuffle(order.begin(), order.end(), random);
    for (int cell : order) {
        if (!leftover(cell) || !chance(o.fillerPercent))
            continue;
        const int column = cell % o.columns;
        const bool isDouble = column + 1 < o.columns && leftover(cell + 1) && chance(o.doublesPercent);
        const Colors color = ColorOf(o.colors[random() % o.colors.size()]);
        placeBlock(cell, isDouble, color);
    }

    // Fixed blocks, never the one on the entrance cell: that one is the way in.
    std::shuffle(blockEntries.begin(), blockEntries.end(), random);
    int fixed = 0;
    for (std::size_t entry : blockEntries) {
        GridCellData& cell = info.GridData.CellsData[entry];
        if (fixed == o.fixed)
            break;
        if (cell.CellPosition == glm::ivec3(0))
            continue;
        cell.Interactable = false;
        ++fixed;
    }

    std::shuffle(seatColors.begin(), seatColors.end(), random);
    seatColors.resize(
        std::max<std::size_t>(1, seatColors.size() * static_cast<std::size_t>(o.fillPercent) / 100));
    for (Colors color : seatColors)
        info.Passengers.emplace_back("Passengers/Passenger_" + Engine::EnumName(color) +
                                     (chance(o.hiddenPercent) ? "_Hidden" : ""));
    CabinoraLevelDataSo level;
    level.SetLevelInfo(std::move(info));
    return level;
}

// The record with one block's cell moved.
CabinoraLevelDataSo Moved(const CabinoraLevelDataSo& level, std::size_t entry, glm::ivec3 cell) {
    LevelInfo info = level.LevelInfo();
    info.GridData.CellsData[entry].CellPosition = cell;
    CabinoraLevelDataSo copy;
    copy.SetLevelInfo(std::move(info));
    return copy;
}

// Starting from a cabin where the whole queue can already sit, climbs: each step weighs a sample of
// single drags (mostly onto the way in, which is what keeps passengers from their seats) and takes
// the one after which the level needs the most moves, even when that is fewer than now, so the climb
// walks over plateaus; the record gets the hardest cabin met. A drag is weighed only when the solver
// settles it within the caps. False when the cabin did not start out seatable.
bool Climb(CabinoraLevelDataSo& level, const std::vector<bool>& way, const Options& o, std::mt19937& random) {
    LevelSolving::SolverLimits quick;
    quick.maxMoves = 0;
    if (!LevelSolving::LevelSolver::Solve(level, quick).solved)
        return false;
    quick.maxStates = o.maxStates;
    quick.maxMoves = o.maxMoves;
    CabinoraLevelDataSo current = level;
    CabinoraLevelDataSo best = level;
    int bestMoves = 0;
    for (int step = 0; step < o.scramble && bestMoves < o.maxMoves; ++step) {
        struct Drag {
            std::size_t piece;
            glm::ivec3 to;
        };
        std::vector<Drag> all;
        std::vector<Drag> blocking;
        {
            // One board at a time: the solver's boards come and go once this one is gone.
            LevelSolving::LevelBoard board(current);
            if (board.Pieces().size() != current.GridData().CellsData.size())
                return false;
            for (std::size_t piece = 0; piece < board.Pieces().size(); ++piece)
                for (const std::vector<glm::ivec3>& path : board.Slides(piece)) {
                    const glm::ivec3 to = path.back();
                    all.push_back({piece, to});
                    if (way[static_cast<std::size_t>(to.z * o.columns + to.x)])
                        blocking.push_back({piece, to});
                }
        }
        if (all.empty())
            break;
        std::optional<CabinoraLevelDataSo> chosen;
        int chosenMoves = -1;
        for (int tries = 0; tries < o.candidates; ++tries) {
            const bool onWay = !blocking.empty() && static_cast<int>(random() % 100) < o.blockPercent;
            const Drag drag = onWay ? blocking[random() % blocking.size()] : all[random() % all.size()];
            CabinoraLevelDataSo trial = Moved(current, drag.piece, drag.to);
            const LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(trial, quick);
            if (solution.solved && solution.MoveCount() > chosenMoves) {
                chosenMoves = solution.MoveCount();
                chosen = std::move(trial);
            }
        }
        if (!chosen)
            continue;
        current = std::move(*chosen);
        if (chosenMoves > bestMoves) {
            bestMoves = chosenMoves;
            best = current;
        }
    }
    level = std::move(best);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    const std::map<std::string, int*> ints{{"--id", &o.id},
                                           {"--columns", &o.columns},
                                           {"--rows", &o.rows},
                                           {"--way", &o.freeCells},
                                           {"--doubles", &o.doublesPercent},
                                           {"--obstacles", &o.obstacles},
                                           {"--fixed", &o.fixed},
                                           {"--hidden", &o.hiddenPercent},
                                           {"--min-moves", &o.minMoves},
                                           {"--max-moves", &o.maxMoves},
                                           {"--min-clock", &o.minimumClock},
                                           {"--attempts", &o.attempts},
                                           {"--scramble", &o.scramble},
                                           {"--fill", &o.fillPercent},
                                           {"--filler", &o.fillerPercent},
                                           {"--margin", &o.marginPercent},
                                           {"--block", &o.blockPercent},
                                           {"--candidates", &o.candidates}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (auto it = ints.find(arg); it != ints.end() && hasValue)
            *it->second = std::atoi(argv[++i]);
        else if (arg == "--seed" && hasValue)
            o.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--colors" && hasValue)
            o.colors = argv[++i];
        else if (arg == "--max-states" && hasValue)
            o.maxStates = static_cast<std::size_t>(std::strtoull(argv[++i], nullptr, 10));
        else if (arg == "--assets" && hasValue)
            o.assets = argv[++i];
        else if (arg == "--party")
            o.party = true;
        else if (arg == "--verbose")
            o.verbose = true;
        else {
            std::cerr << "unknown option " << arg << "\n";
            return false;
        }
    }
    for (char letter : o.colors)
        if (ColorOf(letter) == Colors::NoColor) {
            std::cerr << "colours are letters of B, G, Y, R\n";
            return false;
        }
    return !o.colors.empty() && o.columns > 0 && o.rows > 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options))
        return 2;
    ToolRuntime tool(options.assets);
    std::mt19937 random(options.seed);
    LevelSolving::SolverLimits limits;
    limits.maxStates = options.maxStates;
    limits.maxMoves = options.maxMoves;
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        std::vector<bool> way;
        std::optional<CabinoraLevelDataSo> level = Draft(options, random, way);
        if (!level || !Climb(*level, way, options, random))
            continue;
        const LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(*level, limits);
        if (options.verbose)
            std::cerr << "attempt " << attempt + 1 << ": "
                      << (solution.solved ? std::to_string(solution.MoveCount()) + " moves"
                                          : solution.failure)
                      << " (" << solution.statesVisited << " positions)\n";
        if (!solution.solved || solution.MoveCount() < options.minMoves)
            continue;
        LevelInfo info = level->LevelInfo();
        const float needed =
            solution.FairClockSeconds() * (1.0f + static_cast<float>(options.marginPercent) / 100.0f);
        info.levelTimeInSeconds =
            std::max(options.minimumClock, static_cast<int>(std::ceil(needed / 5.0f)) * 5);
        level->SetLevelInfo(std::move(info));
        std::cout << Engine::Json::ToText(*level, true) << '\n';
        std::cerr << "attempt " << attempt + 1 << "\n"
                  << LevelSolving::LevelText::Describe(*level, &solution);
        return 0;
    }
    std::cerr << "no draft in " << options.attempts << " attempts\n";
    return 1;
}
