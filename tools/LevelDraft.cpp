// level_draft: drafts a level record from a seed, for a designer to shape by hand. It lays a random way
// in from the entrance, puts random blocks where a passenger on that way could sit, gives seats
// passengers, drags random blocks about (--scramble), and keeps the first draft whose fewest-move
// solution lies in the asked range. The clock is the
// solution's walking and sitting time plus the asked seconds per move, rounded up to 5 s.
//
//     level_draft --id 12 --columns 4 --rows 6 --way 5 --colors BRG --doubles 40 --obstacles 1
//                 --fixed 1 --hidden 20 --party --min-moves 3 --max-moves 4 --seed 7 > Level_12.json
//
// The record goes to standard output, its description and solution to standard error.
#include "ToolRuntime.h"

#include "solver/LevelSolver.h"
#include "solver/LevelText.h"

#include "engine/data/Json.h"
#include "engine/util/EnumNames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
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
    float secondsPerMove = 5.0f;
    int minimumClock = 30;
    int attempts = 3000;
    // Random drags applied to a cabin where everyone can already sit.
    int scramble = 6;
    // Seats that get a passenger; the others are spare.
    int fillPercent = 100;
    // Share of scramble drags that end on the way in.
    int blockPercent = 70;
    // Random drags weighed at each scramble step.
    int candidates = 6;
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
    std::shuffle(order.begin(), order.end(), random);
    for (int cell : order) {
        if (!seatable(cell))
            continue;
        const int column = cell % o.columns;
        // The second seat of a double needs its own way in as well.
        const bool roomRight = column + 1 < o.columns && seatable(cell + 1);
        const bool isDouble = roomRight && chance(o.doublesPercent);
        const Colors color = ColorOf(o.colors[random() % o.colors.size()]);
        kind[static_cast<std::size_t>(cell)] = 1;
        if (isDouble)
            kind[static_cast<std::size_t>(cell + 1)] = 1;
        GridCellData entry;
        entry.CellPosition = {column, 0, cell / o.columns};
        entry.AssetType = GridCellAssetType::Seat;
        entry.GridObject = Engine::AssetRef<GridObjectDataSo>(std::string("SeatBlocks/") +
                                                              (isDouble ? "DoubleSeat_" : "SingleSeat_") +
                                                              Engine::EnumName(color));
        blockEntries.push_back(info.GridData.CellsData.size());
        info.GridData.CellsData.push_back(entry);
        seatColors.insert(seatColors.end(), isDouble ? 2 : 1, color);
    }
    if (seatColors.empty())
        return std::nullopt;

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

// The record with the blocks where a board has them now.
CabinoraLevelDataSo Snapshot(const CabinoraLevelDataSo& level, const LevelSolving::LevelBoard& board) {
    LevelInfo info = level.LevelInfo();
    for (std::size_t i = 0; i < board.Pieces().size() && i < info.GridData.CellsData.size(); ++i)
        info.GridData.CellsData[i].CellPosition = board.Pieces()[i].anchor;
    CabinoraLevelDataSo copy;
    copy.SetLevelInfo(std::move(info));
    return copy;
}

// Starting from a cabin where the whole queue can already sit, drags blocks about: each step tries a
// few random drags (mostly onto the way in, which is what keeps passengers from their seats) and
// keeps the one after which the level needs the most moves. The record gets the final cells. False
// when the cabin did not start out seatable.
bool Scramble(CabinoraLevelDataSo& level, const std::vector<bool>& way, const Options& o,
              std::mt19937& random) {
    LevelSolving::SolverLimits quick;
    quick.maxMoves = 0;
    if (!LevelSolving::LevelSolver::Solve(level, quick).solved)
        return false;
    quick.maxStates = o.maxStates / 4;
    quick.maxMoves = o.maxMoves;
    CabinoraLevelDataSo result = level;
    {
        // One board at a time: the solver's boards come and go between the drags of this one.
        auto board = std::make_unique<LevelSolving::LevelBoard>(level);
        if (board->Pieces().size() != level.GridData().CellsData.size())
            return false;
        int best = 0;
        for (int step = 0; step < o.scramble && best < o.maxMoves; ++step) {
            struct Candidate {
                std::size_t piece;
                std::vector<glm::ivec3> path;
                int moves;
            };
            std::optional<Candidate> chosen;
            for (int tries = 0; tries < o.candidates; ++tries) {
                const std::size_t piece = random() % board->Pieces().size();
                const auto slides = board->Slides(piece);
                if (slides.empty())
                    continue;
                std::vector<std::size_t> blocking;
                for (std::size_t i = 0; i < slides.size(); ++i)
                    if (way[static_cast<std::size_t>(slides[i].back().z * o.columns + slides[i].back().x)])
                        blocking.push_back(i);
                std::size_t pick = random() % slides.size();
                if (!blocking.empty() && static_cast<int>(random() % 100) < o.blockPercent)
                    pick = blocking[random() % blocking.size()];
                const std::vector<glm::ivec3> path = slides[pick];
                (void)board->Drag(piece, path);
                const CabinoraLevelDataSo trial = Snapshot(level, *board);
                board.reset();
                const LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(trial, quick);
                board = std::make_unique<LevelSolving::LevelBoard>(trial);
                std::vector<glm::ivec3> back(path.rbegin(), path.rend());
                (void)board->Drag(piece, back);
                if (solution.solved && (!chosen || solution.MoveCount() > chosen->moves))
                    chosen = Candidate{piece, path, solution.MoveCount()};
            }
            if (!chosen)
                continue;
            (void)board->Drag(chosen->piece, chosen->path);
            best = chosen->moves;
            if (best >= o.minMoves)
                result = Snapshot(level, *board);
        }
        if (best < o.minMoves)
            result = Snapshot(level, *board);
    }
    level = std::move(result);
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
        else if (arg == "--seconds-per-move" && hasValue)
            o.secondsPerMove = std::strtof(argv[++i], nullptr);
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
        if (!level || !Scramble(*level, way, options, random))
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
            solution.walkAndSitSeconds + options.secondsPerMove * static_cast<float>(solution.MoveCount());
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
