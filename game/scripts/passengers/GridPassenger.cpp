// A passenger's state machine, its frame-by-frame seat search, the walk and the booster's jump.
#include "game/scripts/passengers/GridPassenger.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/passenger_components/scripts/PassengerQueueEvent.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using Korvane::Tools::Events::RegisterEvent;

// Runs a passenger from the queue to its seat, driven by event records and by Update. A
// SearchingPath record takes a list of candidate blocks, and Update then tries one per frame until
// FindPath reaches a free seat. TakeSeat reserves that seat, copies the path and raises
// MovingTowardsPath, whose entry action starts the walk. The booster's jump skips the search but
// reserves its seat too, and both routes end by starting the delayed hand-over to the next
// passenger.
void GridPassenger::OnEnable() {
    RegisterEvent::KvEventStartListening<GridPassengerEvent>(this);
}

void GridPassenger::OnDisable() {
    RegisterEvent::KvEventStopListening<GridPassengerEvent>(this);
    // The tweens drive this object's transform, so a walk or jump must not go on once the
    // passenger is disabled.
    KillMovingSequence();
}

void GridPassenger::OnKvEvent(GridPassengerEvent kvEventData) {
    GridPassenger* addressed = kvEventData.Passenger.Get();
    switch (kvEventData.Event) {
    case GridPassengerEvents::ChangeState:
        // A record that names no passenger is meant for all of them.
        if (!kvEventData.Passenger || addressed == this)
            SetState(kvEventData.State);
        break;
    case GridPassengerEvents::PauseSearching:
        // The record's passenger is not looked at here, so one raise pauses or resumes every
        // listening passenger.
        _pauseSearch = kvEventData.PauseSearch;
        break;
    case GridPassengerEvents::RevealIdentity:
        // Unlike ChangeState, a record without a passenger matches nobody here, because an empty
        // reference never equals this.
        if (addressed == this)
            RevealIdentity();
        break;
    case GridPassengerEvents::UnRevealIdentity:
        if (addressed == this)
            UnRevealIdentity();
        break;
    case GridPassengerEvents::JumpPassengerToSeat:
        if (addressed == this)
            JumpPassengerToSeat(kvEventData.SeatTrigger.Get());
        break;
    }
}

void GridPassenger::SetState(GridPassengerState state) {
    _state = state;
    GridPassengerAnimatorController* animation = Animation();
    switch (state) {
    case GridPassengerState::StandingIdle:
        if (animation)
            animation->Idle();
        break;
    case GridPassengerState::MoveStep:
        if (animation)
            animation->MoveStep();
        break;
    case GridPassengerState::SearchingPath:
        if (animation)
            animation->Idle();
        // Telling a passenger that is already searching to search again is useful: it replaces the
        // old candidate list and restarts at its first entry.
        StartSearching();
        break;
    case GridPassengerState::MovingTowardsPath:
        if (animation)
            animation->Walk();
        MoveTowardsPath();
        if (_isLastPassenger)
            GameplayControllerEvent::StopGameTime();
        break;
    case GridPassengerState::SittingOnSeat:
        if (animation) {
            animation->SetAnimationState(GridPassengerAnimationStates::Sit);
            animation->SetAnimationId(0);
        }
        break;
    // Nothing to start here: a state change carries no seat, so JumpPassengerToSeat builds the
    // jump itself. Leaving SearchingPath is enough to stop the search in Update.
    case GridPassengerState::JumpTowardsSeat:
        break;
    }
}

void GridPassenger::StartSearching() {
    const GridManager* manager = GridManager::Instance();
    if (manager)
        potentialTargets = manager->GridData().GetEmptyGridObjects(PassengerColor());
    else
        potentialTargets.clear();
    potentialTargetIndex = 0;
    _state = GridPassengerState::SearchingPath;
}

void GridPassenger::Update() {
    if (!_pauseSearch && _state == GridPassengerState::SearchingPath)
        SearchForPath();
}

// Rewrites every cell for the seat being tried, so no marks remain from the previous one. Columns
// map to x and rows to z. For a block on (2, 3) and (3, 3) with the seat at (2, 3), that cell
// opens and (3, 3) stays blocked, so a path cannot cross the block's other cells. Needs a grid
// manager; SearchForPath ensures one by checking that the node grid has a cell.
void GridPassenger::MarkWalkable(const GridObject& block, glm::ivec3 seatCell) {
    const GridManager& manager = *GridManager::Instance();
    for (int row = 0; row < Grid.Rows(); ++row) {
        for (int column = 0; column < Grid.Columns(); ++column) {
            const glm::ivec3 cell{column, 0, row};
            const GridObject* standing = manager.GetGridObjectAt(cell);
            const bool free = standing == nullptr || (standing == &block && cell == seatCell);
            Grid.At(column, row).isWalkable = free && !manager.ObstacleCells().HasObject(cell);
        }
    }
}

void GridPassenger::SearchForPath() {
    // Also protects the modulo at the end, which would otherwise divide by zero.
    if (potentialTargets.empty())
        return;
    InitGrid();
    if (potentialTargetIndex < 0 || potentialTargetIndex >= static_cast<int>(potentialTargets.size()))
        potentialTargetIndex = 0;
    GridObject* block = potentialTargets[static_cast<std::size_t>(potentialTargetIndex)].Get();
    // No grid manager leaves the node grid empty; there is nowhere to walk then.
    if (block && Grid.Contains(0, 0)) {
        for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats()) {
            SeatTrigger* seat = seatRef.Get();
            // The candidate list may be older than the latest reservation, so each seat is checked
            // again before a path is sought.
            if (!seat || !seat->isEmpty)
                continue;
            const glm::ivec3 seatCell = seat->SeatPosition();
            if (!Grid.Contains(seatCell.x, seatCell.z))
                continue;
            MarkWalkable(*block, seatCell);
            if (const std::optional<Path> found =
                    FindPath(Grid.At(0, 0), Grid.At(seatCell.x, seatCell.z), true)) {
                TakeSeat(*block, *seat, *found);
                return;
            }
        }
    }
    // Reached only when this block gave no path. Three candidates are tried as 0, 1, 2, 0 and so
    // on, one per frame, so a way that opens later is still found.
    potentialTargetIndex = (potentialTargetIndex + 1) % static_cast<int>(potentialTargets.size());
}

void GridPassenger::TakeSeat(GridObject& block, SeatTrigger& seat, Path found) {
    // Reserved before the walk starts, so another passenger's search skips this seat while this
    // one is still on its way.
    seat.isEmpty = false;
    seat.CheckOccupiedIndicator();
    block.CheckPauseInteraction();
    _targetGridCell = seat.SeatPosition();
    path.clear();
    for (const GridCellNode* node : found) {
        path.push_back(*node);
        // The parents point into the node grid, which the next search step replaces.
        path.back().parent = nullptr;
    }
    // Raised only after the path is filled, because entering this state makes MoveTowardsPath read
    // it.
    GridPassengerEvent::ChangeState(this, GridPassengerState::MovingTowardsPath);
    if (_isLastPassenger)
        InteractiveComponents::BoosterController::SetCanUseBooster(false);
    StartRoutine(FirstPersonActionRoutine(HandOverDelay, {}));
}

void GridPassenger::MoveTowardsPath() {
    const GridManager* manager = GridManager::Instance();
    if (!manager) {
        Engine::Log::Error("GridPassenger: no grid manager in the scene to walk on", this);
        return;
    }
    Engine::Transform& t = GetTransform();
    _movingSequence = Engine::Tweens::NewSequence().SetTarget(&t);
    for (const GridCellNode& node : path) {
        // The half-cell offset aims at the middle: a cell whose corner is at (3, 0, 2) gives (3.5,
        // 0, 2.5). Turn and move are joined, so a path of five nodes takes 5 × 0.2 = 1 s, not 1.5
        // s.
        const glm::vec3 point =
            manager->GridToWorldSpace(GridManager::ToLayoutCell(node.cellPosition)) + CellCentre;
        // The holder of the passengers stands at the origin, so a local move reaches the world point.
        _movingSequence.Append(Engine::Tweens::LookAt(t, point, TurnDuration))
            .Join(Engine::Tweens::LocalMove(t, point, StepDuration).SetEase(Engine::Ease::Linear));
    }
}

void GridPassenger::JumpPassengerToSeat(SeatTrigger* seat) {
    if (!seat) {
        Engine::Log::Error("GridPassenger: asked to jump to a seat that is gone", this);
        return;
    }
    // Takes the passenger out of SearchingPath, so Update cannot reserve a second seat during the
    // jump.
    GridPassengerEvent::ChangeState(this, GridPassengerState::JumpTowardsSeat);
    seat->isEmpty = false;
    seat->CheckOccupiedIndicator();
    _targetGridCell = seat->SeatPosition();
    Engine::Transform& t = GetTransform();
    _movingSequence = Engine::Tweens::NewSequence().SetTarget(&t).Append(
        Engine::Tweens::Jump(t, seat->GetTransform().Position(), JumpPower, 1, JumpDuration));
    // The hand-over comes after 0.25 s of a 0.5 s jump, so the next passenger may act before this
    // one lands.
    StartRoutine(FirstPersonActionRoutine(HandOverDelay, {}));
}

void GridPassenger::RevealIdentity() {
    if (::MaterialAssigner* assigner = materialAssigner.Get())
        assigner->AssignMaterial(visibleMaterial);
}

void GridPassenger::UnRevealIdentity() {
    if (::MaterialAssigner* assigner = materialAssigner.Get())
        assigner->AssignMaterial(invisibleMaterial);
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference to
// the caller's temporary action would dangle after the wait.
Engine::Routine GridPassenger::FirstPersonActionRoutine(float delay, std::function<void()> action) {
    co_await KvUtilities::GetWaitForSeconds(delay);
    PassengerQueueManagerEvent::PerformFirstPersonAction();
    if (action)
        action();
}

void GridPassenger::GetFirstPassenger() {
    PassengerQueueEvent::GetFirstPassenger([this](Engine::GameObject* first) {
        if (first)
            Engine::Log::Info(first->Name(), this);
    });
}

void GridPassenger::GoToTarget() {
    PassengerQueueEvent::MoveQueue();
}
