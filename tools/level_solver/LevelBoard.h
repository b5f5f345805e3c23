// LevelBoard: one level record built headless in the current runtime, the way the gameplay scene
// builds it: a grid manager on a layout, the level's size, and every cell entry spawned through the
// game's own spawn handler from the real block and obstacle templates. The board then answers with
// the game's own rules: a drag is checked step by step against both occupancy maps, and the queue is
// seated by real passengers running their own seat search (candidate blocks, A* from the entrance).
//
// Everything the board creates is destroyed when it goes. One board at a time per runtime, and never
// beside a loaded gameplay scene: blocks register on the grid manager the scene finds.
#pragma once

#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_data/Colors.h"

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class GridManager;
class GridObject;
class GridSpawnHandler;

namespace LevelSolving {

// A seat block or obstacle as spawned, in spawn order.
struct BoardPiece {
    GridObject* block = nullptr;
    glm::ivec3 anchor{0};
    // x rows, y columns.
    glm::ivec2 size{1, 1};
    Colors color = Colors::NoColor;
    bool obstacle = false;
    // The level's flag; on the first level only the block on the entrance cell may be dragged too.
    bool movable = false;
    // Seat cells relative to the anchor, in seat order.
    std::vector<glm::ivec3> seatOffsets;
};

// Where one passenger of the queue sat down, and how far it walked to get there.
struct SeatingStep {
    Colors color = Colors::NoColor;
    bool visible = true;
    glm::ivec3 seat{0};
    // Cells on the walk, the entrance cell and the seat cell included.
    int pathCells = 0;
};

class LevelBoard {
public:
    explicit LevelBoard(const CabinoraLevelDataSo& level);
    ~LevelBoard();
    LevelBoard(const LevelBoard&) = delete;
    LevelBoard& operator=(const LevelBoard&) = delete;

    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] int Columns() const { return _columns; }
    [[nodiscard]] const std::vector<BoardPiece>& Pieces() const { return _pieces; }
    [[nodiscard]] const GridManager& Manager() const { return *_manager; }

    // Picks the piece up, walks its anchor along the path (first element: where it stands) checking
    // every step against both maps and the grid edge, and puts it down on the last cell, as a release
    // does. An explanation when a step does not fit; the piece then stays where it was.
    [[nodiscard]] std::optional<std::string> Drag(std::size_t piece, const std::vector<glm::ivec3>& path);

    // Every cell the piece can be dragged to from where it stands, each with its step-by-step path,
    // found with the same placement checks as Drag. Empty for a piece that cannot be dragged.
    [[nodiscard]] std::vector<std::vector<glm::ivec3>> Slides(std::size_t piece);

    // Seats the queue front first: each passenger takes its candidates and runs search steps until
    // it finds a seat, exactly as it does in the cabin. The steps in queue order, or the explanation
    // of the first passenger that finds nowhere to sit.
    struct Seating {
        std::vector<SeatingStep> steps;
        std::optional<std::string> failure;
        // The seconds the queue needs for walking, the sitting jumps and the hand-overs between passengers.
        float walkAndSitSeconds = 0.0f;
    };
    // Reservations stay on the seats, so a board seats its queue once.
    [[nodiscard]] Seating SeatQueue();

private:
    const CabinoraLevelDataSo& _level;
    Engine::GameObject* _root = nullptr;
    GridManager* _manager = nullptr;
    GridSpawnHandler* _spawner = nullptr;
    int _rows = 0;
    int _columns = 0;
    std::vector<BoardPiece> _pieces;
};

} // namespace LevelSolving
