// GridPassenger: a coloured passenger. It waits in the queue, and at the front it looks for a free seat
// of its colour: one candidate block per frame, with an A* search from the entrance cell (0, 0) to each
// free seat of that block. On a path it reserves the seat, locks the block and walks there at 0.2 s per
// cell; the seat's trigger then seats it. The jump booster can instead throw it straight into a seat.
//
// The search runs in Update, so it goes on at time scale 0 (an open panel pauses the walk and the
// queue, not the search); only PauseSearch, set while a block is held or the jump booster is armed,
// holds it. The candidate list is a snapshot taken when the passenger is told to act, which is why a
// block release, a seated passenger and the hand-over 0.25 s after a departure all tell it again.
#pragma once

#include "game/scripts/level_data/Colors.h"
#include "game/scripts/level_data/GridPassengerDataSo.h"
#include "game/scripts/passengers/GridPassengerAnimatorController.h"
#include "game/scripts/passengers/GridPassengerState.h"
#include "game/scripts/path_finding/GridCellNode.h"
#include "game/scripts/path_finding/GridPathFinder.h"
#include "game/scripts/seats/MaterialAssigner.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

class GridObject;
class SeatTrigger;
struct GridPassengerEvent;

class GridPassenger : public GridPathFinder,
                      public Korvane::Tools::Events::IKvEventListener<GridPassengerEvent> {
public:
    // Seconds per cell of the walk; the turn toward each cell takes the first half of its step.
    static constexpr float StepDuration = 0.2f;
    static constexpr float TurnDuration = 0.1f;
    // From leaving the queue to the next front passenger being told to act.
    static constexpr float HandOverDelay = 0.25f;
    static constexpr float JumpPower = 6.0f;
    static constexpr float JumpDuration = 0.5f;
    // From a layout cell's corner to its middle.
    static constexpr glm::vec3 CellCentre{0.5f, 0.0f, 0.5f};

    // Set by the queue right after it creates the passenger.
    std::shared_ptr<GridPassengerDataSo> gridPassengerData;
    // Editor-set.
    Engine::Ref<GridPassengerAnimatorController> animatorController;
    Engine::Ref<::MaterialAssigner> materialAssigner;
    std::shared_ptr<Engine::Material> visibleMaterial;
    std::shared_ptr<Engine::Material> invisibleMaterial;

    // The path of the last successful search, the entrance cell first. Copies without parents: the
    // node grid is rebuilt for every search step.
    std::vector<GridCellNode> path;
    // The running walk or jump; the seat stops it when the passenger arrives.
    Engine::Sequence _movingSequence;
    // Blocks of this colour once per free seat, taken when the search starts, and the one to try next.
    std::vector<Engine::Ref<GridObject>> potentialTargets;
    int potentialTargetIndex = 0;

    // Game cell of the seat the passenger heads for, set when it reserves one.
    [[nodiscard]] glm::ivec3 TargetGridCell() const { return _targetGridCell; }
    void SetTargetGridCell(glm::ivec3 cell) { _targetGridCell = cell; }
    [[nodiscard]] GridPassengerState State() const { return _state; }
    [[nodiscard]] bool IsLastPassenger() const { return _isLastPassenger; }
    void SetLastPassenger(bool isLast) { _isLastPassenger = isLast; }
    [[nodiscard]] bool PauseSearch() const { return _pauseSearch; }
    [[nodiscard]] Colors PassengerColor() const {
        return gridPassengerData ? gridPassengerData->Color() : Colors::NoColor;
    }
    [[nodiscard]] ::MaterialAssigner* MaterialAssigner() const { return materialAssigner.Get(); }
    void SetGridPassengerData(std::shared_ptr<GridPassengerDataSo> data) {
        gridPassengerData = std::move(data);
    }

    void OnKvEvent(GridPassengerEvent kvEventData) override;

    // Stores the state and runs its entry actions (animator, search, walk).
    void SetState(GridPassengerState state);
    // Takes the candidate blocks for this passenger's colour and starts cycling through them.
    void StartSearching();
    // One step of the search: one candidate block, every free seat of it.
    void SearchForPath();
    // The walk along `path`, ending on the seat cell.
    void MoveTowardsPath();
    // The jump booster's move: reserve the seat and jump onto it.
    void JumpPassengerToSeat(SeatTrigger* seat);
    void RevealIdentity();
    void UnRevealIdentity();
    // Waits `delay` seconds of game time, tells the queue to let its front passenger act, then runs
    // `action` when one is given.
    Engine::Routine FirstPersonActionRoutine(float delay, std::function<void()> action);

    void KillMovingSequence() { _movingSequence.Kill(); }
    // Back to StandingIdle without touching the animator.
    void StopSearching() { _state = GridPassengerState::StandingIdle; }
    // Hooks to the early queue prototype: log its front passenger's name; move its line up.
    void GetFirstPassenger();
    void GoToTarget();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Marks the node grid for one seat: free cells, and of `block` only the seat's own cell.
    void MarkWalkable(const GridObject& block, glm::ivec3 seatCell);
    // Reserves the seat, locks the block and sets off along the path.
    void TakeSeat(GridObject& block, SeatTrigger& seat, Path found);
    [[nodiscard]] GridPassengerAnimatorController* Animation() const { return animatorController.Get(); }

    glm::ivec3 _targetGridCell{0};
    GridPassengerState _state = GridPassengerState::StandingIdle;
    bool _isLastPassenger = false;
    bool _pauseSearch = false;
};
