// A queue tile's step of the chain that moves the line up.
#include "game/scripts/passengers/QueueTile.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/tween/Tweens.h"

using Korvane::Tools::Events::RegisterEvent;

// Moves the line up one tile at a time. A passenger leaving the front tile empties it and raises
// OnMove; a tile behind a free one then hands its passenger forward and raises OnMove again, until
// no tile can step.
void QueueTile::OnEnable() {
    RegisterEvent::KvEventStartListening<QueueTileEvent>(this);
    RegisterEvent::KvEventStartListening<GridPassengerEvent>(this);
}

void QueueTile::OnDisable() {
    RegisterEvent::KvEventStopListening<QueueTileEvent>(this);
    RegisterEvent::KvEventStopListening<GridPassengerEvent>(this);
    _moveSequence.Kill();
}

void QueueTile::OnKvEvent(QueueTileEvent kvEventData) {
    if (kvEventData.Event == QueueTileEvents::OnMove && nextTile)
        MoveToNextTile();
}

void QueueTile::OnKvEvent(GridPassengerEvent kvEventData) {
    if (kvEventData.Event != GridPassengerEvents::ChangeState)
        return;
    GridPassenger* leaving = kvEventData.Passenger.Get();
    if (!leaving || leaving != passenger.Get())
        return;
    // The MoveStep change raised by a step is not among these states, so a step does not set off
    // another one here.
    if (kvEventData.State == GridPassengerState::MovingTowardsPath ||
        kvEventData.State == GridPassengerState::JumpTowardsSeat)
        MoveToNextTile();
}

void QueueTile::MoveToNextTile() {
    QueueTile* next = nextTile.Get();
    if (!next) {
        if (!HasPassenger())
            return;
        passenger = nullptr;
        _moveSequence.Kill();
        QueueTileEvent::OnMove();
        return;
    }
    GridPassenger* stepping = passenger.Get();
    // Nothing to move, or no room ahead: the chain ends at this tile.
    if (!stepping || next->HasPassenger())
        return;

    const Engine::Transform& target = next->GetTransform();
    const glm::vec3 position = target.Position();
    const glm::vec3 angles = target.EulerAngles();
    GridPassengerEvent::ChangeState(stepping, GridPassengerState::MoveStep);

    Engine::Transform& t = stepping->GetTransform();
    _moveSequence.Kill();
    _moveSequence = Engine::Tweens::NewSequence()
                        .SetTarget(&t)
                        .Append(Engine::Tweens::Move(t, position, movementDuration))
                        .Append(Engine::Tweens::Rotate(t, angles, TurnDuration));
    // Both tiles are updated before OnMove, because the listeners test them for a free place. With
    // A, B and C in line, A leaves, B takes tile 0, and only then can C take tile 1.
    next->passenger = stepping;
    passenger = nullptr;
    QueueTileEvent::OnMove();
}
