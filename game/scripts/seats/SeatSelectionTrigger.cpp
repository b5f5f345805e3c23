// Pick-up rules and forced releases of a seat block.
#include "game/scripts/seats/SeatSelectionTrigger.h"

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/seats/GridObject.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

// Filters the press-hold events, which reach every enabled trigger, down to the one block this
// trigger serves. A press that passes the checks in OnSelection sets _isSelected, and updates and
// releases are ignored until then. Normal and forced releases share OnRelease, so the block is put
// down the same way whether the player lets go, the state changes or the input is disabled.
void SeatSelectionTrigger::Start() {
    if (Engine::Renderer* renderer = seatRenderer.Get())
        renderer->SetEnabled(false);
}

void SeatSelectionTrigger::OnEnable() {
    KvClickToHold::OnSelection.Add(this, &SeatSelectionTrigger::OnSelection);
    KvClickToHold::OnUpdate.Add(this, &SeatSelectionTrigger::OnUpdate);
    KvClickToHold::OnRelease.Add(this, &SeatSelectionTrigger::OnRelease);
    StatesHandler::OnStateChange.Add(this, &SeatSelectionTrigger::OnStateChange);
    RegisterEvent::KvEventStartListening<KvClickToHoldEvent>(this);
}

void SeatSelectionTrigger::OnDisable() {
    KvClickToHold::OnSelection.Remove(this, &SeatSelectionTrigger::OnSelection);
    KvClickToHold::OnUpdate.Remove(this, &SeatSelectionTrigger::OnUpdate);
    KvClickToHold::OnRelease.Remove(this, &SeatSelectionTrigger::OnRelease);
    StatesHandler::OnStateChange.Remove(this, &SeatSelectionTrigger::OnStateChange);
    RegisterEvent::KvEventStopListening<KvClickToHoldEvent>(this);
}

void SeatSelectionTrigger::OnSelection(Engine::GameObject* obj, glm::vec3 point) {
    ::GridObject* block = gridObject.Get();
    if (obj != &GetGameObject() || _isSelected || !block)
        return;
    if (!block->IsInteractable() || block->PauseInteraction())
        return;
    // Obstacles stand through a block too; their cells are obstacle cells, so they never lift.
    const GridManager* manager = GridManager::Instance();
    // Only the obstacle map is asked, since the block's own cells fill the block map while it
    // stands there.
    if (!manager || !manager->ObstacleCells().CanPlaceObjectsAt(block->GridPosition(), block->ObjectSize()))
        return;
    _isSelected = true;
    block->SetIsSelected(true);
    block->OnSelection(obj, point);
}

void SeatSelectionTrigger::OnUpdate(Engine::GameObject* obj, glm::vec3 point) {
    if (obj != &GetGameObject() || !_isSelected)
        return;
    if (::GridObject* block = gridObject.Get())
        block->OnUpdate(obj, point);
}

void SeatSelectionTrigger::OnRelease(Engine::GameObject* obj, glm::vec3 point) {
    if (!_isSelected)
        return;
    // Cleared first, so a forced release triggered while the block is being put down returns at
    // once.
    _isSelected = false;
    if (::GridObject* block = gridObject.Get()) {
        block->SetIsSelected(false);
        block->OnRelease(obj, point);
    }
    // Comes after the block is back on the grid, so the passenger action sees its new cells.
    PassengerQueueManagerEvent::PerformFirstPersonAction();
}

void SeatSelectionTrigger::ForceRelease() {
    if (!_isSelected)
        return;
    const ::GridObject* block = gridObject.Get();
    // The point only fills the parameter: the block's OnRelease ignores it and uses its snap cell.
    OnRelease(&GetGameObject(), block ? block->GetTransform().Position() : GetTransform().Position());
}

void SeatSelectionTrigger::OnStateChange() {
    if (StatesHandler::LevelState() != LevelStates::Progress ||
        StatesHandler::UiState() != UIStates::Gameplay)
        ForceRelease();
}

void SeatSelectionTrigger::OnKvEvent(KvClickToHoldEvent kvEvent) {
    // Enabling events, and others of this type, leave a held block alone.
    if (kvEvent.Event == ClickToHoldEvents::EnableDisable && !kvEvent.Enable)
        ForceRelease();
}
