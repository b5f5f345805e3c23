// The headless board: spawning through the game, drags through its maps, seating through its passengers.
#include "tools/level_solver/LevelBoard.h"

#include "game/scenes/GameplayTemplates.h"
#include "game/scripts/grid/GridCellText.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/grid/GridSpawnHandler.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"

#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"
#include "engine/world/GridLayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace LevelSolving {

namespace {

// Only the first level locks every block but the one on the entrance cell, from its stored progress;
// the level record itself says nothing about it.
constexpr int kTutorialLevel = 1;
// Cells are written as (column, 0, row), so this is column 0 of the first row.
constexpr glm::ivec3 kEntrance{0, 0, 0};

} // namespace

// Wires the manager and spawner first, sizes the grid, spawns the cells, and only then reads the
// pieces back. The level is kept by reference because SeatQueue reads its passengers later, so the
// record must outlive the board.
LevelBoard::LevelBoard(const CabinoraLevelDataSo& level) : _level(level) {
    GameplayTemplates::Register();
    _root = Engine::GameObject::Create("LevelBoard");
    auto* layout = _root->AddComponent<Engine::GridLayout>();
    _manager = _root->AddComponent<GridManager>();
    _manager->grid = layout;
    Engine::GameObject* seats = Engine::GameObject::Create("Seats", true, &_root->GetTransform());
    Engine::GameObject* obstacles = Engine::GameObject::Create("Obstacles", true, &_root->GetTransform());
    _spawner = _root->AddComponent<GridSpawnHandler>();
    _spawner->gridManager = _manager;
    _spawner->grid = layout;
    _spawner->seatsHolder = seats;
    _spawner->obstaclesHolder = obstacles;

    const LevelGridData& grid = level.GridData();
    _manager->SetupGrid(grid.Rows, grid.Columns);
    // The size is read back from the manager, so the board reports the grid that was set up rather
    // than the numbers in the record.
    _rows = _manager->Rows();
    _columns = _manager->Columns();
    // Spawned directly rather than through the bus, so a game scene in the same runtime hears nothing.
    for (const GridCellData& cell : grid.CellsData)
        _spawner->Spawn(cell);

    // The position in _pieces is the index that Drag, Slides and BlockMove use. Objects that are
    // gone or carry no GridObject are skipped without leaving a gap, so it can differ from the
    // position in the spawner's list.
    for (const Engine::Ref<Engine::GameObject>& objectRef : _spawner->PlacedObjects()) {
        Engine::GameObject* object = objectRef.Get();
        GridObject* block = object ? object->GetComponent<GridObject>() : nullptr;
        if (!block)
            continue;
        BoardPiece piece;
        piece.block = block;
        piece.anchor = block->GridPosition();
        piece.size = block->ObjectSize();
        piece.color = block->Color();
        piece.obstacle = _manager->ObstacleCells().HasObject(piece.anchor);
        // On the tutorial level an interactable block at (1, 0, 0) ends up fixed and one at (0, 0,
        // 0) stays movable; on other levels both are movable.
        piece.movable = !piece.obstacle && block->IsInteractable() &&
                        (level.Id() != kTutorialLevel || piece.anchor == kEntrance);
        for (const Engine::Ref<SeatTrigger>& seat : block->GetSeats())
            if (seat)
                piece.seatOffsets.push_back(seat->positionOffset);
        _pieces.push_back(std::move(piece));
    }
}

LevelBoard::~LevelBoard() {
    if (_root)
        Engine::DestroyImmediate(_root);
}

// Checks the whole request before touching the map: an unknown index, a fixed piece, or a path
// that is empty or starts elsewhere returns early with nothing changed.
std::optional<std::string> LevelBoard::Drag(std::size_t index, const std::vector<glm::ivec3>& path) {
    if (index >= _pieces.size())
        return "no piece " + std::to_string(index);
    BoardPiece& piece = _pieces[index];
    if (!piece.movable)
        return "the piece at " + CellText(piece.anchor) + " cannot be dragged";
    if (path.empty() || path.front() != piece.anchor)
        return "the drag does not start where the piece at " + CellText(piece.anchor) + " stands";

    GridData& blocks = _manager->GridData();
    const GridData& obstacles = _manager->ObstacleCells();
    // The piece is lifted out of the map first, or its own cells would block it: a block two
    // columns wide going from column 0 to column 1 still covers column 1.
    blocks.RemoveObjectAt(piece.anchor);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::ivec3 step = path[i] - path[i - 1];
        // Exactly one of x and z may change, and by one. A diagonal step of (1, 0, 1) sums to 2
        // and is refused, and so is a repeated cell, which sums to 0.
        const bool oneCell = std::abs(step.x) + std::abs(step.z) == 1 && step.y == 0;
        if (!oneCell || !blocks.CanPlaceObjectsAt(path[i], piece.size) ||
            !obstacles.CanPlaceObjectsAt(path[i], piece.size)) {
            // The anchor is updated only after the whole path has passed, so here it still holds
            // the starting cell and the lifted block goes back there.
            piece.block->SetGridPosition(piece.anchor);
            return "the piece at " + CellText(piece.anchor) + " cannot pass " + CellText(path[i]);
        }
    }
    // A path holding just the starting cell skips the loop and puts the block down where it stood,
    // which counts as success.
    piece.anchor = path.back();
    piece.block->SetGridPosition(piece.anchor);
    return std::nullopt;
}

// Breadth-first flood over anchor cells, so each path is a shortest one and nearer cells come
// first. The starting cell itself is not among the results.
std::vector<std::vector<glm::ivec3>> LevelBoard::Slides(std::size_t index) {
    std::vector<std::vector<glm::ivec3>> paths;
    if (index >= _pieces.size() || !_pieces[index].movable)
        return paths;
    BoardPiece& piece = _pieces[index];
    GridData& blocks = _manager->GridData();
    const GridData& obstacles = _manager->ObstacleCells();
    blocks.RemoveObjectAt(piece.anchor);
    // Maps each reached cell to the one before it and doubles as the visited set. The key is an x
    // and z pair because glm vectors have no ordering for std::map; the start points to itself so
    // that the flood never enters it again.
    std::map<std::pair<int, int>, glm::ivec3> cameFrom{{{piece.anchor.x, piece.anchor.z}, piece.anchor}};
    std::vector<glm::ivec3> open{piece.anchor};
    for (std::size_t head = 0; head < open.size(); ++head) {
        const glm::ivec3 at = open[head];
        for (const glm::ivec3 step :
             {glm::ivec3(1, 0, 0), glm::ivec3(-1, 0, 0), glm::ivec3(0, 0, 1), glm::ivec3(0, 0, -1)}) {
            const glm::ivec3 next = at + step;
            if (cameFrom.contains({next.x, next.z}) || !blocks.CanPlaceObjectsAt(next, piece.size) ||
                !obstacles.CanPlaceObjectsAt(next, piece.size))
                continue;
            cameFrom.emplace(std::pair{next.x, next.z}, at);
            open.push_back(next);
            std::vector<glm::ivec3> path{next};
            // Walks back from the new cell and stops before the anchor, which is appended after
            // the loop. Sliding from column 0 to column 2 collects 2, 1, then 0, and the reversal
            // gives 0, 1, 2.
            for (glm::ivec3 back = at; back != piece.anchor; back = cameFrom.at({back.x, back.z}))
                path.push_back(back);
            path.push_back(piece.anchor);
            std::reverse(path.begin(), path.end());
            paths.push_back(std::move(path));
        }
    }
    // The flood ran with the piece lifted out of the map, so it has to be put back on its
    // unchanged anchor before returning.
    piece.block->SetGridPosition(piece.anchor);
    return paths;
}

// Seats passengers one after another, so each later search runs with the earlier reservations in
// place. On a failure the steps gathered so far are returned along with the explanation.
LevelBoard::Seating LevelBoard::SeatQueue() {
    Seating seating;
    Engine::GameObject* queue = Engine::GameObject::Create("Queue", true, &_root->GetTransform());
    const auto& passengers = _level.Passengers();
    for (std::size_t i = 0; i < passengers.size(); ++i) {
        std::shared_ptr<GridPassengerDataSo> data = passengers[i].Get();
        if (!data) {
            seating.failure = "passenger " + std::to_string(i) + " has no asset";
            break;
        }
        Engine::GameObject* object = Engine::GameObject::Create("Passenger", true, &queue->GetTransform());
        auto* passenger = object->AddComponent<GridPassenger>();
        passenger->SetGridPassengerData(data);
        passenger->StartSearching();
        // One candidate per search step; a full cycle tries each once, and the board stands still.
        const std::size_t candidates = passenger->potentialTargets.size();
        for (std::size_t step = 0;
             step < candidates && passenger->State() == GridPassengerState::SearchingPath; ++step)
            passenger->SearchForPath();
        // This also catches a passenger with no candidates at all, for whom the loop above does
        // not run once.
        if (passenger->State() != GridPassengerState::MovingTowardsPath) {
            seating.failure = "passenger " + std::to_string(i) + " (" + Engine::EnumName(data->Color()) +
                              ") finds no free seat it can reach";
            break;
        }
        SeatingStep step;
        step.color = data->Color();
        step.visible = data->IsVisible();
        step.seat = passenger->TargetGridCell();
        step.pathCells = static_cast<int>(passenger->path.size());
        seating.steps.push_back(step);

        // The jump length belongs to the chosen seat; when the manager finds no seat trigger at
        // that cell, only the walk is counted.
        const SeatTrigger* seat = _manager->GetSeatTriggerAt(step.seat);
        const float sitting = seat ? seat->jumpDuration : 0.0f;
        seating.walkAndSitSeconds +=
            static_cast<float>(step.pathCells) * GridPassenger::StepDuration + sitting;
        // Hand-overs fall between passengers, so a queue of three adds two of them and the last
        // passenger adds none.
        if (i + 1 < passengers.size())
            seating.walkAndSitSeconds += GridPassenger::HandOverDelay;
    }
    // The reservations stay on the seats; the queue itself goes at once.
    Engine::DestroyImmediate(queue);
    return seating;
}

} // namespace LevelSolving
