// Breadth-first search over board positions, screened by a reachability count and confirmed on a board.
#include "tools/level_solver/LevelSolver.h"

#include "game/scripts/level_data/GridPassengerDataSo.h"

#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_set>

namespace LevelSolving {

namespace {

using Mask = std::uint64_t;
// One bit of a Mask for each cell, so a larger cabin cannot be represented.
constexpr int kMaxCells = 64;
// Anchors are packed six bits each into a 128-bit position key.
constexpr std::size_t kMaxMovers = 21;
// Colors values index arrays of this size directly, so Solve rejects a passenger whose colour lies
// outside it.
constexpr int kColorCount = 8;
// Lies above every cell index, which run from 0 to 63, so it cannot be mistaken for an anchor.
constexpr std::uint8_t kNoAnchor = 0xFF;

using State = std::array<std::uint8_t, kMaxMovers>;
using Trail = std::array<std::uint8_t, kMaxCells>;

struct PositionKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    friend bool operator==(const PositionKey&, const PositionKey&) = default;
};

// Multiplying the low half spreads its bits before the high half is mixed in. Equality compares
// both halves, so a hash collision costs time but does not merge two keys.
struct PositionKeyHash {
    std::size_t operator()(const PositionKey& key) const {
        return std::hash<std::uint64_t>{}(key.low * 0x9E3779B97F4A7C15ull ^ key.high);
    }
};

// The cabin as bit masks over cells (index = row * columns + column), and the blocks that may move.
class Model {
public:
    struct Mover {
        // Index into the board's pieces. It differs from the index in _movers as soon as a fixed
        // piece was spawned earlier, and BlockMove needs this one.
        std::size_t piece = 0;
        // Blocks of one kind are interchangeable: same footprint, colour and seats.
        int kind = 0;
        // Computed once for each cell, so that testing a placement during the search is a single
        // AND. With three columns, a block one row by two columns has 0b011 at cell 0, 0b110 at
        // cell 1 and 0 at cell 2.
        Colors color = Colors::NoColor;
        // Footprint at every anchor cell; 0 where the block would stick out.
        std::array<Mask, kMaxCells> footprint{};
        std::vector<glm::ivec3> seatOffsets;
    };

    // Copies what it needs, so the board may be destroyed afterwards. The caller must have checked
    // the cell and mover limits already, since the fixed-size arrays are filled here without a
    // further check.
    Model(const LevelBoard& board, const std::array<int, kColorCount>& needed)
        : _rows(board.Rows()), _columns(board.Columns()), _needed(needed) {
        std::map<std::tuple<int, int, int, std::vector<int>>, int> kinds;
        for (int cell = 0; cell < Cells(); ++cell) {
            const glm::ivec3 at = CellOf(cell);
            auto& list = _neighbours[static_cast<std::size_t>(cell)];
            // The passengers' neighbour order; any order serves a flood, this one reads the same.
            if (at.z + 1 < _rows)
                list.push_back(cell + _columns);
            if (at.z > 0)
                list.push_back(cell - _columns);
            if (at.x + 1 < _columns)
                list.push_back(cell + 1);
            if (at.x > 0)
                list.push_back(cell - 1);
        }
        for (std::size_t i = 0; i < board.Pieces().size(); ++i) {
            const BoardPiece& piece = board.Pieces()[i];
            if (!piece.movable) {
                // Obstacles and locked blocks never move, so their cells merge into one mask that
                // each occupancy test starts from.
                _fixed |= Footprint(piece.anchor, piece.size);
                for (const glm::ivec3& offset : piece.seatOffsets)
                    _fixedSeats.push_back({piece.anchor + offset, piece.color});
                continue;
            }
            Mover mover;
            mover.piece = i;
            mover.color = piece.color;
            mover.seatOffsets = piece.seatOffsets;
            for (int cell = 0; cell < Cells(); ++cell)
                mover.footprint[static_cast<std::size_t>(cell)] = Footprint(CellOf(cell), piece.size);
            // The offsets are flattened to plain integers because the map key needs an ordering
            // that glm vectors lack.
            std::vector<int> seatKey;
            for (const glm::ivec3& s : piece.seatOffsets)
                seatKey.insert(seatKey.end(), {s.x, s.z});
            const auto key =
                std::make_tuple(piece.size.x, piece.size.y, static_cast<int>(piece.color), seatKey);
            // The map's size before insertion is the next free number, so kinds count up from 0.
            // For a key already present, emplace changes nothing and returns the number given
            // earlier.
            mover.kind = kinds.emplace(key, static_cast<int>(kinds.size())).first->second;
            // Runs before the push_back, while the size still equals the index the new mover is
            // about to get.
            _start[_movers.size()] = static_cast<std::uint8_t>(Index(piece.anchor));
            _movers.push_back(std::move(mover));
        }
    }

    [[nodiscard]] int Cells() const { return _rows * _columns; }
    [[nodiscard]] const State& Start() const { return _start; }
    [[nodiscard]] const std::vector<Mover>& Movers() const { return _movers; }
    [[nodiscard]] int Index(glm::ivec3 cell) const { return cell.z * _columns + cell.x; }
    [[nodiscard]] glm::ivec3 CellOf(int index) const { return {index % _columns, 0, index / _columns}; }

    // Equal for positions that differ only by swapping interchangeable blocks.
    [[nodiscard]] PositionKey Key(const State& state) const {
        std::array<std::uint16_t, kMaxMovers> byKind{};
        const std::size_t n = _movers.size();
        // The kind sits above the anchor byte, so sorting groups blocks by kind and orders the
        // anchors within each group. Two blocks of one kind at cells 5 and 2 sort to 2, 5, the
        // same as blocks at 2 and 5, and both give a low half of 2 + 5 * 64 = 322.
        for (std::size_t i = 0; i < n; ++i)
            byKind[i] = static_cast<std::uint16_t>(_movers[i].kind << 8 | state[i]);
        std::sort(byKind.begin(), byKind.begin() + static_cast<std::ptrdiff_t>(n));
        PositionKey key;
        for (std::size_t i = 0; i < n; ++i) {
            // The kind can be dropped here: the movers are the same in every state, so after
            // sorting a given slot holds the same kind each time.
            const std::uint64_t anchor = byKind[i] & 0x3Fu;
            if (i < 10)
                key.low |= anchor << (6 * i);
            else
                key.high |= anchor << (6 * (i - 10));
        }
        return key;
    }

    // The default for except is one past the last possible mover index, so it leaves no block out.
    [[nodiscard]] Mask Occupied(const State& state, std::size_t except = kMaxMovers) const {
        Mask occupied = _fixed;
        for (std::size_t i = 0; i < _movers.size(); ++i)
            if (i != except)
                occupied |= _movers[i].footprint[state[i]];
        return occupied;
    }

    // Every anchor the block can slide to from where it stands, each with the anchor it came from.
    [[nodiscard]] Trail Slides(const State& state, std::size_t mover) const {
        // The moving block is left out, since it may slide over cells it covers itself.
        const Mask others = Occupied(state, mover);
        const auto& footprint = _movers[mover].footprint;
        Trail from;
        from.fill(kNoAnchor);
        std::array<std::uint8_t, kMaxCells> open{};
        std::size_t head = 0;
        std::size_t tail = 0;
        open[tail++] = state[mover];
        // The start is its own predecessor. That marks it as visited and gives the walk back in
        // MovesTo a cell to end on.
        from[state[mover]] = state[mover];
        while (head < tail) {
            const int at = open[head++];
            for (const int next : _neighbours[static_cast<std::size_t>(at)]) {
                const Mask fp = footprint[static_cast<std::size_t>(next)];
                // A cell is entered once at most, so the queue cannot outgrow its array. The zero
                // test is needed because an empty footprint would pass the overlap test and let
                // the block leave the cabin.
                if (from[static_cast<std::size_t>(next)] != kNoAnchor || fp == 0 || (fp & others) != 0)
                    continue;
                from[static_cast<std::size_t>(next)] = static_cast<std::uint8_t>(at);
                open[tail++] = static_cast<std::uint8_t>(next);
            }
        }
        return from;
    }

    // Whether every passenger could find a reachable seat of its colour: the entrance cell clear (or
    // itself a seat), free cells reached from it, and a seat entered from the entrance side or a side,
    // never from the row behind it.
    [[nodiscard]] bool LooksSeatable(const State& state) const {
        // A cheap filter in two parts: flood the free cells from the entrance, then count for each
        // colour the seats that touch the flood. Blocks are obstacles to the flood, their seat
        // cells included.
        const Mask occupied = Occupied(state);
        Mask reached = 0;
        // Bit 0 is the entrance cell. When a block covers it nothing is reached, and only a seat
        // on that very cell can still count.
        if ((occupied & Mask{1}) == 0) {
            std::array<std::uint8_t, kMaxCells> open{};
            std::size_t count = 0;
            open[count++] = 0;
            reached = Mask{1};
            // Takes the newest cell first; the order does not matter because only the final set of
            // reached cells is used.
            while (count > 0) {
                const int at = open[--count];
                for (const int next : _neighbours[static_cast<std::size_t>(at)]) {
                    const Mask bit = Mask{1} << next;
                    if ((occupied & bit) || (reached & bit))
                        continue;
                    reached |= bit;
                    open[count++] = static_cast<std::uint8_t>(next);
                }
            }
        }
        std::array<int, kColorCount> reachable{};
        const auto count = [&](glm::ivec3 cell, Colors color) {
            // The bounds must be checked before the index is formed. With three columns, column -1
            // of row 2 would give index 5, which is column 2 of row 1.
            const auto free = [&](int column, int row) {
                return column >= 0 && row >= 0 && column < _columns && row < _rows &&
                       (reached & (Mask{1} << Index({column, 0, row})));
            };
            const bool entrance = cell.x == 0 && cell.z == 0;
            // A seat at column 1, row 2 counts when column 1 of row 1, or column 0 or 2 of row 2,
            // was reached. Column 1 of row 3 is not asked.
            if (entrance || free(cell.x, cell.z - 1) || free(cell.x - 1, cell.z) || free(cell.x + 1, cell.z))
                ++reachable[static_cast<std::size_t>(color)];
        };
        for (const Seat& seat : _fixedSeats)
            count(seat.cell, seat.color);
        for (std::size_t i = 0; i < _movers.size(); ++i)
            for (const glm::ivec3& offset : _movers[i].seatOffsets)
                count(CellOf(state[i]) + offset, _movers[i].color);
        // Only totals are compared, not the order in which the queue takes its seats, so passing
        // here makes a position a candidate and leaves the verdict to Confirm.
        for (std::size_t c = 0; c < kColorCount; ++c)
            if (reachable[c] < _needed[c])
                return false;
        return true;
    }

private:
    struct Seat {
        glm::ivec3 cell;
        Colors color;
    };

    // One cell outside the cabin makes the whole mask 0 instead of a clipped one, which is how
    // Slides recognises an anchor where the block does not fit.
    [[nodiscard]] Mask Footprint(glm::ivec3 anchor, glm::ivec2 size) const {
        Mask mask = 0;
        if (size.x <= 0 || size.y <= 0)
            return 0;
        for (int r = 0; r < size.x; ++r)
            for (int c = 0; c < size.y; ++c) {
                const int column = anchor.x + c;
                const int row = anchor.z + r;
                if (column < 0 || row < 0 || column >= _columns || row >= _rows)
                    return 0;
                mask |= Mask{1} << Index({column, 0, row});
            }
        return mask;
    }

    int _rows;
    int _columns;
    std::array<int, kColorCount> _needed;
    std::array<std::vector<int>, kMaxCells> _neighbours;
    Mask _fixed = 0;
    std::vector<Seat> _fixedSeats;
    std::vector<Mover> _movers;
    // Anchor cell of each mover, in the order of _movers; slots past the last mover stay 0 and are
    // not read.
    State _start{};
};

// One searched position. The parent is an index into the node list, not a pointer, because the
// list reallocates as it grows; -1 marks the first position. The mover is the block whose drag led
// here from the parent.
struct Node {
    State state;
    int parent = -1;
    std::size_t mover = 0;
};

// The drags from the first position to this one, with the cell-by-cell path of each.
std::vector<BlockMove> MovesTo(const Model& model, const std::vector<Node>& nodes, int last) {
    std::vector<int> chain;
    // Stops at the node without a parent, so the first position adds no move and yields an empty
    // list when it is itself the goal.
    for (int at = last; nodes[static_cast<std::size_t>(at)].parent >= 0;
         at = nodes[static_cast<std::size_t>(at)].parent)
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    std::vector<BlockMove> moves;
    for (int at : chain) {
        const Node& node = nodes[static_cast<std::size_t>(at)];
        const State& before = nodes[static_cast<std::size_t>(node.parent)].state;
        // Nodes store no paths, which keeps them small. The same flood that produced the node is
        // run again from its parent's position to recover the cells in between.
        const Trail from = model.Slides(before, node.mover);
        std::vector<glm::ivec3> path;
        // The loop needs no condition of its own: the node exists because this flood reached its
        // cell, so following the predecessors leads back to where the block stood.
        for (int cell = node.state[node.mover];; cell = from[static_cast<std::size_t>(cell)]) {
            path.push_back(model.CellOf(cell));
            if (cell == before[node.mover])
                break;
        }
        std::reverse(path.begin(), path.end());
        moves.push_back({model.Movers()[node.mover].piece, std::move(path)});
    }
    return moves;
}

// Replays the drags on a fresh board and seats the queue there; fills the solution when the game agrees.
bool Confirm(const CabinoraLevelDataSo& level, std::vector<BlockMove> moves, Solution& solution) {
    // Seating leaves reservations behind and drags move blocks, so each candidate gets a board of
    // its own.
    LevelBoard board(level);
    for (const BlockMove& move : moves)
        if (std::optional<std::string> refused = board.Drag(move.piece, move.path)) {
            solution.failure = "the game refuses a drag: " + *refused;
            return false;
        }
    LevelBoard::Seating seating = board.SeatQueue();
    // Up to this point only the failure text has been written; moves and seating are filled in
    // once the whole queue has sat down.
    if (seating.failure) {
        solution.failure = *seating.failure;
        return false;
    }
    solution.solved = true;
    solution.failure.clear();
    solution.moves = std::move(moves);
    solution.seating = std::move(seating.steps);
    solution.walkAndSitSeconds = seating.walkAndSitSeconds;
    return true;
}

} // namespace

// Rejects levels that cannot be solved or represented, builds the Model from a short-lived board,
// then searches breadth-first. Each new position is tested when it is created, so a solution with
// fewer drags is found before a longer one.
Solution LevelSolver::Solve(const CabinoraLevelDataSo& level, SolverLimits limits) {
    // A runtime of the solver's own, current until it returns: the boards never meet a game running
    // in the caller's runtime, and whatever their passengers leave behind (walk tweens, hand-over
    // routines) goes with it.
    Engine::Runtime::Options options;
    options.virtualClock = true;
    Engine::Runtime isolated(options);
    Solution solution;
    std::array<int, kColorCount> needed{};
    for (std::size_t i = 0; i < level.Passengers().size(); ++i) {
        const auto data = level.Passengers()[i].Get();
        if (!data) {
            solution.failure = "passenger " + std::to_string(i) + " has no asset";
            return solution;
        }
        const auto color = static_cast<std::size_t>(data->Color());
        // Must come before the count below, which uses the colour as an index. A negative value
        // becomes a huge one in the cast and is refused too.
        if (color >= kColorCount) {
            solution.failure = "passenger " + std::to_string(i) + " has an unknown colour";
            return solution;
        }
        ++needed[color];
    }

    // Filled only after the limits are checked, and declared out here because it outlives the
    // board it is built from.
    std::optional<Model> model;
    {
        // The inner scope destroys this board before Confirm builds the next, since a runtime
        // holds one board at a time.
        const LevelBoard board(level);
        if (board.Rows() * board.Columns() > kMaxCells || board.Rows() < 1 || board.Columns() < 1) {
            solution.failure = "the solver takes cabins of 1 to " + std::to_string(kMaxCells) + " cells";
            return solution;
        }
        std::array<int, kColorCount> seats{};
        for (const BoardPiece& piece : board.Pieces())
            seats[static_cast<std::size_t>(piece.color)] += static_cast<int>(piece.seatOffsets.size());
        // Dragging blocks does not change how many seats there are, so five blue passengers with
        // four blue seats fail here without any search.
        for (std::size_t c = 0; c < kColorCount; ++c)
            if (needed[c] > seats[c]) {
                solution.failure = std::to_string(needed[c]) + " " +
                                   Engine::EnumName(static_cast<Colors>(c)) + " passengers but only " +
                                   std::to_string(seats[c]) + " seats";
                return solution;
            }
        std::size_t movers = 0;
        for (const BoardPiece& piece : board.Pieces())
            movers += piece.movable ? 1 : 0;
        if (movers > kMaxMovers) {
            solution.failure = "the solver takes up to " + std::to_string(kMaxMovers) + " movable blocks";
            return solution;
        }
        model.emplace(board, needed);
    }

    std::vector<Node> nodes;
    // Holds keys rather than states, so an arrangement that only swaps blocks of one kind is not
    // searched a second time.
    std::unordered_set<PositionKey, PositionKeyHash> seen;
    nodes.push_back({model->Start(), -1, 0});
    seen.insert(model->Key(model->Start()));
    // Keeps the last reason Confirm gave, because the messages at the end of the search overwrite
    // solution.failure.
    std::string lastRefusal;

    // The screen goes first because Confirm spawns a whole board. A refused candidate does not end
    // the search; its position is still expanded later.
    const auto tryGoal = [&](int index) {
        if (!model->LooksSeatable(nodes[static_cast<std::size_t>(index)].state))
            return false;
        if (Confirm(level, MovesTo(*model, nodes, index), solution))
            return true;
        lastRefusal = solution.failure;
        return false;
    };

    // A level may need no drag at all, and the loop below only tests positions reached by at least
    // one.
    if (tryGoal(0)) {
        solution.statesVisited = 1;
        return solution;
    }
    std::size_t levelBegin = 0;
    for (int depth = 1; depth <= limits.maxMoves && levelBegin < nodes.size(); ++depth) {
        // Fixed before any children are appended. The nodes from levelBegin up to here are exactly
        // one drag short of depth, and the ones added behind them wait for the next round.
        const std::size_t levelEnd = nodes.size();
        for (std::size_t at = levelBegin; at < levelEnd; ++at) {
            for (std::size_t mover = 0; mover < model->Movers().size(); ++mover) {
                // A copy, not a reference: the push_back below may reallocate the list while this
                // position is still being expanded.
                const State here = nodes[at].state;
                const Trail from = model->Slides(here, mover);
                for (int cell = 0; cell < model->Cells(); ++cell) {
                    // Skips cells the flood did not reach, and the block's own cell, which would
                    // be a drag that changes nothing.
                    if (from[static_cast<std::size_t>(cell)] == kNoAnchor || cell == here[mover])
                        continue;
                    State next = here;
                    next[mover] = static_cast<std::uint8_t>(cell);
                    if (!seen.insert(model->Key(next)).second)
                        continue;
                    nodes.push_back({next, static_cast<int>(at), mover});
                    if (tryGoal(static_cast<int>(nodes.size() - 1))) {
                        solution.statesVisited = nodes.size();
                        return solution;
                    }
                    // Checked after the goal test, so the position that fills the cap still gets
                    // its chance to be the solution.
                    if (nodes.size() >= limits.maxStates) {
                        solution.capped = true;
                        solution.statesVisited = nodes.size();
                        solution.failure =
                            "no solution within " + std::to_string(limits.maxStates) + " positions";
                        return solution;
                    }
                }
            }
        }
        // When a round adds no positions this equals the size of the list, and the outer loop
        // ends.
        levelBegin = levelEnd;
    }
    solution.statesVisited = nodes.size();
    // Positions left unexpanded mean the move limit ended the search. With a limit of 16, one
    // position first reached by the sixteenth drag is enough to set this; if the last round added
    // nothing, the search was exhausted instead.
    solution.capped = levelBegin < nodes.size();
    solution.failure = solution.capped ? "no solution within " + std::to_string(limits.maxMoves) + " moves"
                                       : "no position of the blocks seats every passenger";
    // Tells a level where no position passed the screen from one where a candidate passed and the
    // board then turned it down.
    if (!lastRefusal.empty())
        solution.failure += " (the game refused a candidate: " + lastRefusal + ")";
    return solution;
}

} // namespace LevelSolving
