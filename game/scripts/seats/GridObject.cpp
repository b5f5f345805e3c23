// A seat block's placement, flags and drag arithmetic.
#include "game/scripts/seats/GridObject.h"

#include "game/interactive_components/scripts/GameLauncher.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/dressing/CursorIndicatorEvent.h"
#include "game/scripts/dressing/TutorialHandEvent.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/seats/MaterialAssigner.h"
#include "game/scripts/seats/SeatCollisionTrigger.h"
#include "game/scripts/seats/SeatTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>

// Keeps a seat block's place on the grid in step with its place in the world while it is dragged.
// SetGridPosition must register the block first; OnSelection then frees its cells, OnUpdate moves
// it and records the last cell that fits, and OnRelease snaps it there and registers it again. In
// between, _gridPosition still names the cell it was lifted from, while _safeGridPos follows the
// drag. Each move is limited first by neighbours found through the ray sensors, then by the grid
// edges.
Colors GridObject::Color() const {
    return gridObjectData ? gridObjectData->Color() : Colors::NoColor;
}

glm::ivec2 GridObject::ObjectSize() const {
    return gridObjectData ? gridObjectData->ObjectSize() : glm::ivec2(1, 1);
}

SeatTypes GridObject::SeatType() const {
    return gridObjectData ? gridObjectData->SeatType() : SeatTypes::SingleSeat;
}

// Relies on the block having been placed already: an unplaced one still has (-1, -1, -1) and would
// be locked on level 1 too. The flag is set directly, so the block keeps its normal material.
void GridObject::Start() {
    _t = &GetTransform();
    // On the first level only the block at the entrance may move, so the hint hand has one target.
    if (InteractiveComponents::GameLauncher::CurrentLevel() == 1 && _gridPosition != glm::ivec3(0, 0, 0))
        _isInteractable = false;
}

void GridObject::OnEnable() {
    JumpPowerUp::OnJumpPowerUpEnabled.Add(this, &GridObject::EnableJumpPowerUp);
    JumpPowerUp::OnJumpPowerUpDisabled.Add(this, &GridObject::DisableJumpPowerUp);
}

void GridObject::OnDisable() {
    JumpPowerUp::OnJumpPowerUpEnabled.Remove(this, &GridObject::EnableJumpPowerUp);
    JumpPowerUp::OnJumpPowerUpDisabled.Remove(this, &GridObject::DisableJumpPowerUp);
}

// Adds the new cells without removing old ones, so a block being moved must have left the map
// first, as OnSelection sees to. The seats are told their cell before the manager is looked up, so
// they change even when this returns false.
bool GridObject::SetGridPosition(glm::ivec3 cell) {
    _gridPosition = cell;
    for (const Engine::Ref<SeatTrigger>& seatRef : seats)
        if (SeatTrigger* seat = seatRef.Get())
            seat->SetSeatPosition(cell);
    GridManager* manager = GridManager::Instance();
    if (!manager) {
        Engine::Log::Error("No GridManager in the scene to register the block on", this);
        return false;
    }
    return manager->GridData().AddObjectAt(cell, ObjectSize(), gridObjectData ? gridObjectData->Id() : 0,
                                           this);
}

void GridObject::SetInteractable(bool state) {
    _isInteractable = state;
    if (!state && nonInteractableMaterial)
        if (MaterialAssigner* assigner = materialAssigner.Get())
            assigner->AssignMaterial(nonInteractableMaterial);
}

// Worked out afresh from the seats, so the lock ends once no occupied seat is still waiting for
// its passenger. One waiting seat is enough to lock the whole block.
void GridObject::CheckPauseInteraction() {
    _pauseInteraction = false;
    for (const Engine::Ref<SeatTrigger>& seatRef : seats) {
        const SeatTrigger* seat = seatRef.Get();
        if (seat && !seat->isEmpty && !seat->AgentReached()) {
            _pauseInteraction = true;
            return;
        }
    }
}

bool GridObject::HasEmptySeats() const {
    for (const Engine::Ref<SeatTrigger>& seatRef : seats)
        if (const SeatTrigger* seat = seatRef.Get(); seat && seat->isEmpty)
            return true;
    return false;
}

void GridObject::EnableSensors(bool status) {
    for (const Engine::Ref<Engine::RaySensor>* sensor :
         {&leftSensor, &rightSensor, &frontSensor, &backSensor})
        if (Engine::RaySensor* s = sensor->Get())
            s->GetGameObject().SetActive(status);
}

glm::ivec3 GridObject::CellUnder(glm::vec3 world) const {
    const GridManager* manager = GridManager::Instance();
    if (!manager)
        return _gridPosition;
    return GridManager::ToGameCell(manager->WorldToGridSpace(world + offsetAdjustment));
}

void GridObject::OnSelection(Engine::GameObject*, glm::vec3 point) {
    GridManager* manager = GridManager::Instance();
    if (!manager) {
        Engine::Log::Error("No GridManager in the scene to pick the block up from", this);
        return;
    }
    // A release before any fitting cell is found puts the block back where it was lifted.
    _safeGridPos = _gridPosition;
    // The block's own cells are free while it is held, so it can pass back over them.
    manager->GridData().RemoveObjectAt(_gridPosition);
    const glm::vec3 p = GetTransform().Position();
    // The grab offset keeps the block from jumping to the pointer: held at x = 3.3 with the block
    // at 3.0, it is 0.3, so a pointer at 4.1 asks for 3.8. Its y is zero, which keeps the drag at
    // the block's own height.
    _delta = glm::vec3(point.x - p.x, 0.0f, point.z - p.z);
    lastPosition = _delta;
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Select();
    _targetPos = p;
    EnableSensors(true);
    CursorIndicatorEvent::UpdatePosition(GridManager::ToLayoutCell(_safeGridPos), false);
    CursorIndicatorEvent::EnableCursor(SeatType());
}

void GridObject::OnUpdate(Engine::GameObject*, glm::vec3 point) {
    GridManager* manager = GridManager::Instance();
    if (!manager)
        return;
    Engine::Transform& t = GetTransform();
    const glm::vec3 p = t.Position();
    // Taken before the move: the side bounds use the row and column the block stands in now, not
    // those it is heading for.
    const glm::ivec3 current = CellUnder(p);
    const int gameRow = current.z;
    const int gameColumn = current.x;

    glm::vec3 target(point.x - _delta.x, p.y - _delta.y, point.z - _delta.z);
    const float changeSqr = glm::length2(target - lastPosition);
    lastPosition = target;
    // No positive float is below denorm_min, so this stops only an update whose target equals the
    // previous one.
    if (changeSqr < std::numeric_limits<float>::denorm_min())
        return;

    const float d = glm::length(target - p);
    if (d < kDeadZone)
        target = p;
    else if (d > kMaxStep)
        target = p + (target - p) / d;

    target = ApplyCollisionsClamp(target, gameRow, gameColumn);
    // Applied last, so the grid edges win over a neighbour's bound.
    target = ApplyGridClamping(target);

    // A 0.02 s frame covers half of the remaining way; from 0.04 s on the factor is held at 1, so
    // a slow frame cannot overshoot the clamped target.
    const float ease = std::clamp(kEaseRate * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    _targetPos = p + (target - p) * ease;
    t.SetPosition(_targetPos);

    const glm::ivec3 cell = CellUnder(_targetPos);
    const glm::ivec2 size = ObjectSize();
    // Blocks and obstacles live in separate maps, and the cell must be free in both. Otherwise the
    // earlier snap cell and cursor position stay.
    if (manager->GridData().CanPlaceObjectsAt(cell, size) &&
        manager->ObstacleCells().CanPlaceObjectsAt(cell, size)) {
        _safeGridPos = cell;
        CursorIndicatorEvent::UpdatePosition(GridManager::ToLayoutCell(cell), true);
    }
}

void GridObject::OnRelease(Engine::GameObject*, glm::vec3) {
    EnableSensors(false);
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Deselect();
    CursorIndicatorEvent::DisableCursor(SeatType());
    GetTransform().SetPosition(GridManager::CellToWorldPosition(_safeGridPos));
    // Must come before SetGridPosition, which overwrites _gridPosition and would hide the move.
    // Putting the block back on its own cell does not start the time.
    if (_safeGridPos != _gridPosition) {
        GameplayControllerEvent::StartTime();
        if (InteractiveComponents::GameLauncher::CurrentLevel() == 1)
            TutorialHandEvent::EnableHand(false);
    }
    // Needed even for an unmoved block, because OnSelection took its cells out of the map.
    SetGridPosition(_safeGridPos);
}

void GridObject::EnableJumpPowerUp(Colors targetColor) {
    if (targetColor != Color() || !HasEmptySeats())
        return;
    if (KvSelectionScale* scale = GetGameObject().GetComponent<KvSelectionScale>())
        scale->Select();
}

// Empty seats are not checked here: they may have filled since the pulse began, and it must still
// stop.
void GridObject::DisableJumpPowerUp(Colors targetColor) {
    if (targetColor != Color())
        return;
    if (KvSelectionScale* scale = GetGameObject().GetComponent<KvSelectionScale>())
        scale->Deselect();
}

// Used in place of std::clamp, which is undefined when lo exceeds hi, as bounds from two
// neighbours may. With lo 3 and hi 2, 2.5 gives 3 and 3.5 gives 2.
float GridObject::Clamp(float value, float lo, float hi) {
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}

// A result that is not null has at least one cell and implies a grid manager, so the side clamps
// read element 0 and use the instance unchecked.
const std::vector<glm::ivec3>*
GridObject::NeighbourCells(const Engine::Ref<Engine::RaySensor>& sensorRef) const {
    Engine::RaySensor* sensor = sensorRef.Get();
    const GridManager* manager = GridManager::Instance();
    if (!sensor || !manager)
        return nullptr;
    // Casts now, so the hit reflects the block's current position.
    sensor->Pulse();
    const std::optional<Engine::RaycastHit> hit = sensor->ObstructionHit();
    if (!hit || !hit->GetCollider())
        return nullptr;
    const auto* trigger = hit->GetCollider()->GetGameObject().GetComponent<SeatCollisionTrigger>();
    const GridObject* neighbour = trigger ? trigger->GridObject() : nullptr;
    if (!neighbour)
        return nullptr;
    const std::vector<glm::ivec3>* cells = manager->GridData().GetOccupiedCellsAt(neighbour->GridPosition());
    // Not in the block map, so the neighbour may be an obstacle.
    if (!cells || cells->empty())
        cells = manager->ObstacleCells().GetOccupiedCellsAt(neighbour->GridPosition());
    return cells && !cells->empty() ? cells : nullptr;
}

// The neighbour's rightmost column is the one facing the block. For columns 2 and 3 the bound is
// the x of column 3 plus one cell.
float GridObject::ApplyLeftCollisionClamp(int gameRow) const {
    const std::vector<glm::ivec3>* cells = NeighbourCells(leftSensor);
    if (!cells)
        return -kNoBound;
    int column = (*cells)[0].x;
    for (const glm::ivec3& c : *cells)
        column = std::max(column, c.x);
    return GridManager::Instance()->GridToWorldSpace(GridManager::ToLayoutCell({column, 0, gameRow})).x +
           1.0f;
}

float GridObject::ApplyRightCollisionClamp(int gameRow) const {
    const std::vector<glm::ivec3>* cells = NeighbourCells(rightSensor);
    if (!cells)
        return kNoBound;
    int column = (*cells)[0].x;
    for (const glm::ivec3& c : *cells)
        column = std::min(column, c.x);
    // ObjectSize().y is the width in columns. A block two wide beside a neighbour at column 5
    // stops two units before it, covering columns 3 and 4.
    return GridManager::Instance()->GridToWorldSpace(GridManager::ToLayoutCell({column, 0, gameRow})).x -
           static_cast<float>(ObjectSize().y);
}

// Row numbers fall as world z rises, so the lowest row of the neighbour behind is its nearest
// edge.
float GridObject::ApplyBackCollisionClamp(int gameColumn) const {
    const std::vector<glm::ivec3>* cells = NeighbourCells(backSensor);
    if (!cells)
        return -kNoBound;
    int row = (*cells)[0].z;
    for (const glm::ivec3& c : *cells)
        row = std::min(row, c.z);
    return GridManager::Instance()->GridToWorldSpace(GridManager::ToLayoutCell({gameColumn, 0, row})).z +
           1.0f;
}

// Mirrors the back side: the highest row of the neighbour in front has the smallest z and faces
// the block.
float GridObject::ApplyFrontCollisionClamp(int gameColumn) const {
    const std::vector<glm::ivec3>* cells = NeighbourCells(frontSensor);
    if (!cells)
        return kNoBound;
    int row = (*cells)[0].z;
    for (const glm::ivec3& c : *cells)
        row = std::max(row, c.z);
    return GridManager::Instance()->GridToWorldSpace(GridManager::ToLayoutCell({gameColumn, 0, row})).z -
           1.0f;
}

float GridObject::ApplyColumnCollisionClamp(float value, int gameRow) const {
    const float left = ApplyLeftCollisionClamp(gameRow);
    const float right = ApplyRightCollisionClamp(gameRow);
    return Clamp(value, left, right);
}

float GridObject::ApplyRowCollisionsClamp(float value, int gameColumn) const {
    const float back = ApplyBackCollisionClamp(gameColumn);
    const float front = ApplyFrontCollisionClamp(gameColumn);
    return Clamp(value, back, front);
}

glm::vec3 GridObject::ApplyCollisionsClamp(glm::vec3 newPos, int gameRow, int gameColumn) const {
    // Bounds are taken in this order: left, right, back, front.
    const float left = ApplyLeftCollisionClamp(gameRow);
    const float right = ApplyRightCollisionClamp(gameRow);
    const float back = ApplyBackCollisionClamp(gameColumn);
    const float front = ApplyFrontCollisionClamp(gameColumn);
    // The axes are clamped separately, so a block stopped on one can still slide along the other.
    newPos.x = Clamp(newPos.x, left, right);
    newPos.z = Clamp(newPos.z, back, front);
    return newPos;
}

glm::vec3 GridObject::ApplyGridClamping(glm::vec3 newPos) const {
    const GridManager* manager = GridManager::Instance();
    if (!manager)
        return newPos;
    const int columns = manager->Columns();
    const int rows = manager->Rows();
    // Columns from 0 to the last one where the whole block fits; rows from Rows - 1 to 0 whatever the
    // block's row count.
    const float minX = manager->GridToWorldSpace({-5, 0, 0}).x;
    // With 10 columns and a block two wide this is layout column 3, which is game column 8,
    // leaving columns 8 and 9 under the block.
    const float maxX = manager->GridToWorldSpace({columns - ObjectSize().y - 5, 0, 0}).x;
    const float minZ = manager->GridToWorldSpace({0, 0, 5 - rows}).z;
    const float maxZ = manager->GridToWorldSpace({0, 0, 4}).z;
    newPos.x = Clamp(newPos.x, minX, maxX);
    newPos.z = Clamp(newPos.z, minZ, maxZ);
    return newPos;
}
