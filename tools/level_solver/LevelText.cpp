// Drawing a level and its solution as text.
#include "tools/level_solver/LevelText.h"

#include "game/scripts/grid/GridCellText.h"
#include "game/scripts/level_data/GridObstacleSo.h"
#include "game/scripts/level_data/GridPassengerDataSo.h"

#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"

#include <cctype>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

namespace LevelSolving {

namespace {

// Turns level data and a board into a plain text report. Describe builds its own runtime and
// board, prints the starting cabin, blocks, obstacles and queue, and stops there when no solution
// is given. With a solved one it replays the moves on that same board, so the second call to Cabin
// shows the state they lead to. Cabin reads obstacles from the level and blocks from the board,
// which is why the blocks shift between the two drawings.
char Letter(Colors color) {
    switch (color) {
    case Colors::Blue:
        return 'B';
    case Colors::Green:
        return 'G';
    case Colors::Yellow:
        return 'Y';
    case Colors::Red:
        return 'R';
    case Colors::Purple:
        return 'P';
    case Colors::Pink:
        return 'K';
    case Colors::Orange:
        return 'O';
    case Colors::NoColor:
        break;
    }
    return '?';
}

// The kind comes from the number of seats, not from the size: two or more seat offsets give
// "double", one or none gives "single".
std::string PieceName(const BoardPiece& piece) {
    const std::string kind = piece.seatOffsets.size() > 1 ? "double" : "single";
    return Engine::EnumName(piece.color) + " " + kind;
}

// Rounds to one decimal, so 12.34 gives "12.3 s"; snprintf cuts the text at the buffer size
// instead of running past it.
std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}

} // namespace

std::string LevelText::Passenger(Colors color, bool visible) {
    return Engine::EnumName(color) + (visible ? "" : " (hidden)");
}

std::string LevelText::Cabin(const CabinoraLevelDataSo& level, const LevelBoard& board) {
    // (column, row)
    using Key = std::pair<int, int>;
    // Sparse map: a cell without an entry is drawn as free. Every value is exactly two characters,
    // which keeps the columns aligned.
    std::map<Key, std::string> cells;
    for (const GridCellData& entry : level.GridData().CellsData)
        if (entry.IsObstacleObject())
            if (const auto obstacle = entry.Obstacle.Get())
                cells[{entry.CellPosition.x, entry.CellPosition.z}] =
                    obstacle->ObstacleType == ObstacleType::Speaker ? "# " : "@ ";
    // Blocks are written after the obstacles, so a block wins where both claim a cell.
    for (const BoardPiece& piece : board.Pieces()) {
        if (piece.obstacle)
            continue;
        char letter = Letter(piece.color);
        // tolower needs a value in the unsigned char range, hence the inner cast; '?' has no lower
        // case and stays as it is.
        if (!piece.movable)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // size.x counts rows and size.y counts columns. A draggable blue block of size (1, 2)
        // anchored at column 2, row 3 writes "B=" at (2, 3) and "B " at (3, 3).
        for (int r = 0; r < piece.size.x; ++r)
            for (int c = 0; c < piece.size.y; ++c)
                cells[{piece.anchor.x + c, piece.anchor.z + r}] =
                    std::string(1, letter) + (c + 1 < piece.size.y ? "=" : " ");
    }

    std::ostringstream out;
    // Seven spaces match the row prefix below: four characters, a two-digit row number and a
    // space. Column numbers keep their last digit, so column 12 shows as 2.
    out << "       ";
    for (int column = 0; column < board.Columns(); ++column)
        out << static_cast<char>('0' + column % 10) << ' ';
    out << '\n';
    for (int row = 0; row < board.Rows(); ++row) {
        out << (row == 0 ? " in " : "    ") << std::setw(2) << row << ' ';
        for (int column = 0; column < board.Columns(); ++column) {
            const auto it = cells.find({column, row});
            out << (it == cells.end() ? ". " : it->second);
        }
        out << '\n';
    }
    return out.str();
}

std::string LevelText::Describe(const CabinoraLevelDataSo& level, const Solution* solution) {
    std::ostringstream out;
    Engine::Runtime::Options options;
    options.virtualClock = true;
    // Must be declared before the board, so that the board is destroyed while its runtime still
    // exists.
    Engine::Runtime isolated(options);
    LevelBoard board(level);
    out << "Level " << level.Id() << ": " << board.Columns() << " columns x " << board.Rows() << " rows, "
        << Engine::EnumName(level.AeroplaneType()) << ", clock " << level.LevelTimeInSeconds() << " s\n";
    out << Cabin(level, board);

    out << "Blocks:\n";
    // The printed index is the position in Pieces(), obstacles included, so numbers can have gaps.
    // The moves below use the same index.
    for (std::size_t i = 0; i < board.Pieces().size(); ++i) {
        const BoardPiece& piece = board.Pieces()[i];
        if (piece.obstacle)
            continue;
        out << "  [" << i << "] " << PieceName(piece) << " at " << CellText(piece.anchor)
            << (piece.movable ? "" : ", fixed") << '\n';
    }
    out << "Obstacles:";
    bool anyObstacle = false;
    for (const GridCellData& entry : level.GridData().CellsData)
        if (entry.IsObstacleObject())
            if (const auto obstacle = entry.Obstacle.Get()) {
                out << (anyObstacle ? ", " : " ") << Engine::EnumName(obstacle->ObstacleType) << " at "
                    << CellText({entry.CellPosition.x, 0, entry.CellPosition.z});
                anyObstacle = true;
            }
    out << (anyObstacle ? "\n" : " none\n");
    out << "Queue, front first (" << level.Passengers().size() << "):";
    for (std::size_t i = 0; i < level.Passengers().size(); ++i) {
        // An empty reference still takes its place in the queue, so the entries agree with the
        // count printed above.
        const auto data = level.Passengers()[i].Get();
        out << (i ? ", " : " ") << (data ? Passenger(data->Color(), data->IsVisible()) : "(missing)");
    }
    out << '\n';

    if (!solution)
        return out.str();
    if (!solution->solved) {
        out << "No solution: " << solution->failure << " (" << solution->statesVisited << " positions)\n";
        return out.str();
    }
    out << "Solution: " << solution->MoveCount() << (solution->MoveCount() == 1 ? " move" : " moves") << " ("
        << solution->statesVisited << " positions searched)\n";
    int number = 0;
    // The moves must be replayed in order on this board, as each drag starts from the positions
    // the earlier ones left. A path includes its starting cell, so one with 4 entries is printed
    // as 3 cells.
    for (const BlockMove& move : solution->moves) {
        const BoardPiece& piece = board.Pieces()[move.piece];
        out << "  " << ++number << ". [" << move.piece << "] " << PieceName(piece) << " "
            << CellText(move.From()) << " -> " << CellText(move.To()) << " (" << move.path.size() - 1
            << " cells)\n";
        (void)board.Drag(move.piece, move.path);
    }
    if (solution->MoveCount() > 0)
        out << "After the moves:\n" << Cabin(level, board);
    out << "Seating, front first:\n";
    for (const SeatingStep& step : solution->seating)
        out << "  " << Passenger(step.color, step.visible) << " -> " << CellText(step.seat) << " (walks "
            << step.pathCells << " cells)\n";
    // The total and the walking time are rounded separately, so the printed terms may not add up
    // to the last tenth.
    out << "Clock: " << level.LevelTimeInSeconds() << " s; a fair clock needs at least "
        << Seconds(solution->FairClockSeconds()) << " (" << Solution::kSecondsPerMove << " s x "
        << solution->MoveCount() << " moves + " << Seconds(solution->walkAndSitSeconds)
        << " walking and sitting)\n";
    return out.str();
}

} // namespace LevelSolving
