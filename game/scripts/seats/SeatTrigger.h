// SeatTrigger: one seat of a block: its game cell and its reservation state (empty, reserved, then
// occupied once the passenger has sat). Its trigger volume seats the passenger that reserved it with a
// short jump and reports the seating to the level; passengers walking through toward another seat are
// let by.
#pragma once

#include "toolkit/shared/collision/KvColliderHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <glm/glm.hpp>

#include <string_view>

class GridObject;
class GridPassenger;

class SeatTrigger : public Engine::Behaviour {
public:
    static constexpr std::string_view PassengerTag = "Passenger";

    // False once a passenger's search or the jump booster reserved the seat; the search writes it
    // directly and then calls CheckOccupiedIndicator.
    bool isEmpty = true;
    // Editor-set.
    Engine::Ref<Engine::GameObject> sittingTransform;
    Engine::Ref<KvColliderHandler> colliderHandler;
    glm::ivec3 positionOffset{0, 0, 0};
    float jumpPower = 2.0f;
    float jumpDuration = 0.35f;
    Engine::Ref<Engine::AudioSource> sittingSoundFx;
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
    // The end of the sitting jump: the seat is occupied, the level counts the passenger and the block
    // unlocks unless another of its seats still waits for its passenger.
    void TweenComplete(GridObject* gridObject, GridPassenger* passenger);

protected:
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    glm::ivec3 _seatPosition{0, 0, 0};
    Engine::Sequence _sittingSequence;
};
