// SeatTrigger: one seat of a block: its game cell and its reservation state (empty, reserved, then
// occupied once the passenger has sat). Seating an arriving passenger happens in its trigger volume.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

class SeatTrigger : public Engine::Behaviour {
public:
    // False once a passenger's search or the jump booster reserved the seat; the search writes it
    // directly and then calls CheckOccupiedIndicator.
    bool isEmpty = true;
    // Editor-set.
    Engine::Ref<Engine::GameObject> sittingTransform;
    glm::ivec3 positionOffset{0, 0, 0};
    float jumpPower = 2.0f;
    float jumpDuration = 0.35f;
    bool hasSilhouettle = false;
    Engine::Ref<Engine::GameObject> occupiedIndicator;
    // Set when the passenger has sat.
    bool agentReached = false;

    [[nodiscard]] bool IsEmpty() const { return isEmpty; }
    [[nodiscard]] bool AgentReached() const { return agentReached; }
    // The block's anchor plus positionOffset, recomputed whenever the block is placed.
    [[nodiscard]] glm::ivec3 SeatPosition() const { return _seatPosition; }
    // Takes the block's anchor cell; the seat adds its own offset.
    void SetSeatPosition(glm::ivec3 gridPosition) { _seatPosition = gridPosition + positionOffset; }

    void SetIsEmpty(bool val);
    // Shows the occupied indicator exactly while the seat is not empty, on seats that have one.
    void CheckOccupiedIndicator();

private:
    glm::ivec3 _seatPosition{0, 0, 0};
};
