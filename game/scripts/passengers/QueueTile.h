// QueueTile: one place in the line of passengers at the cabin entrance; it holds at most one passenger.
// When the front passenger leaves for a seat, the front tile frees and raises QueueTileEvent.OnMove;
// every tile that holds a passenger and whose next tile is free then steps its passenger forward and
// raises OnMove again. Whatever order the tiles hear it in, every waiting passenger ends one tile
// nearer the front, because a passenger only steps onto a free tile and a tile frees only by a step.
#pragma once

#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/QueueTileEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

class QueueTile : public Engine::Behaviour,
                  public Korvane::Tools::Events::IKvEventListener<QueueTileEvent>,
                  public Korvane::Tools::Events::IKvEventListener<GridPassengerEvent> {
public:
    // The turn to the tile's facing after a step.
    static constexpr float TurnDuration = 0.2f;

    // The tile one step nearer the front; none for the front tile. Set by the queue manager.
    Engine::Ref<QueueTile> nextTile;
    Engine::Ref<GridPassenger> passenger;
    // Editor-set: the step to the next tile.
    float movementDuration = 0.25f;

    [[nodiscard]] GridPassenger* Passenger() const { return passenger.Get(); }
    [[nodiscard]] bool HasPassenger() const { return static_cast<bool>(passenger); }
    void SetNextTile(QueueTile* tile) { nextTile = tile; }
    void SetPassenger(GridPassenger* p) { passenger = p; }

    void OnKvEvent(QueueTileEvent kvEventData) override;
    // A passenger of this tile leaving for a seat (walk or jump) frees the tile.
    void OnKvEvent(GridPassengerEvent kvEventData) override;
    void MoveToNextTile();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The step this tile started last; it moves the passenger even after the passenger has moved on.
    Engine::Sequence _moveSequence;
};
