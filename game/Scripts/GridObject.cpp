// A seat block's placement and flags.
#include "Scripts/GridObject.h"

#include "Interactive Components/Scripts/GameLauncher.h"
#include "Scripts/GridManager.h"
#include "Scripts/MaterialAssigner.h"
#include "Scripts/SeatTrigger.h"

#include "engine/core/Log.h"

// Keeps a block's cell in step across three places: its own field, its seats and the grid
// manager's map. Colour, size and id come from the asset, with fallbacks when there is none. Two
// separate flags limit movement, one lasting and one recomputed from the seats.
Colors GridObject::Color() const {
    return gridObjectData ? gridObjectData->Color() : Colors::NoColor;
}

glm::ivec2 GridObject::ObjectSize() const {
    return gridObjectData ? gridObjectData->ObjectSize() : glm::ivec2(1, 1);
}

// Reads the cell, so on level 1 the block must be placed before it starts; an unplaced one, at
// (-1, -1, -1), gets locked too.
void GridObject::Start() {
    _t = &GetTransform();
    // On the first level only the block at the entrance may move, so the hint hand has one target.
    if (InteractiveComponents::GameLauncher::CurrentLevel() == 1 && _gridPosition != glm::ivec3(0, 0, 0))
        _isInteractable = false;
}

// The block and its seats take the new cell before registration is tried, so a false result does
// not roll them back.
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
    // The material is swapped only when locking; unlocking does not restore the earlier one.
    if (!state && nonInteractableMaterial)
        if (MaterialAssigner* assigner = materialAssigner.Get())
            assigner->AssignMaterial(nonInteractableMaterial);
}

void GridObject::CheckPauseInteraction() {
    // Cleared first, so the lock lifts once no occupied seat is still waiting.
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
