// A seat's reservation state, indicator and the seating of its passenger.
#include "game/scripts/seats/SeatTrigger.h"

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/LevelHandlerEvent.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/seats/GridObject.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

#include <string>

// Seats a passenger that enters the trigger volume of the seat reserved for it. A reservation
// clears isEmpty, and the trigger handler acts only on a reserved seat whose cell is the
// passenger's target. It then takes the passenger away from physics and walking, parents it to the
// seat and starts a jump sequence. The end of that sequence marks the seat as reached, counts the
// passenger for the level and lets the block recheck its interaction lock.
void SeatTrigger::Start() {
    if (Engine::Renderer* renderer = GetGameObject().GetComponent<Engine::Renderer>())
        renderer->SetEnabled(false);
}

void SeatTrigger::OnDisable() {
    _sittingSequence.Kill();
}

void SeatTrigger::SetIsEmpty(bool val) {
    isEmpty = val;
    CheckOccupiedIndicator();
}

void SeatTrigger::CheckOccupiedIndicator() {
    if (!hasSilhouettle)
        return;
    if (Engine::GameObject* indicator = occupiedIndicator.Get())
        indicator->SetActive(!isEmpty);
}

void SeatTrigger::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(std::string(PassengerTag)))
        return;
    GridPassenger* passenger = object.GetComponent<GridPassenger>();
    if (!passenger || isEmpty)
        return;
    // A passenger on its way to another seat walks through.
    if (passenger->TargetGridCell() != SeatPosition())
        return;

    if (KvColliderHandler* handler = colliderHandler.Get())
        handler->DisableCollier();
    // Switched off directly, because isEmpty stays false here and CheckOccupiedIndicator would
    // switch it on.
    if (Engine::GameObject* indicator = occupiedIndicator.Get())
        indicator->SetActive(false);
    // Without a Rigidbody, physics no longer moves the passenger while the tween drives its
    // transform.
    if (Engine::Rigidbody* body = object.GetComponent<Engine::Rigidbody>())
        Engine::Destroy(body);
    Engine::Transform& passengerTransform = passenger->GetTransform();
    passengerTransform.SetParent(&GetTransform());
    // The walk has to end before the jump starts, or two tweens would write the same transform.
    passenger->KillMovingSequence();

    GridPassengerEvent::ChangeState(passenger, GridPassengerState::SittingOnSeat);
    GridManager* manager = GridManager::Instance();
    GridObject* gridObject = manager ? manager->GetGridObjectAt(SeatPosition()) : nullptr;
    if (Engine::AudioSource* sound = sittingSoundFx.Get())
        sound->Play();

    const Engine::GameObject* anchor = sittingTransform.Get();
    const Engine::Transform& target = anchor ? anchor->GetTransform() : GetTransform();
    // The callback runs only after jumpDuration, so it captures Refs and resolves them then. The
    // block may be null, which TweenComplete checks.
    Engine::Ref<GridObject> blockRef(gridObject);
    Engine::Ref<GridPassenger> passengerRef(passenger);
    _sittingSequence =
        Engine::Tweens::NewSequence()
            .SetTarget(this)
            .Append(Engine::Tweens::Jump(passengerTransform, target.Position(), jumpPower, 1, jumpDuration))
            .Join(Engine::Tweens::Rotate(passengerTransform, target.EulerAngles(), jumpDuration))
            .OnComplete(
                [this, blockRef, passengerRef] { TweenComplete(blockRef.Get(), passengerRef.Get()); });
}

void SeatTrigger::TweenComplete(GridObject* gridObject, GridPassenger*) {
    // Set before CheckPauseInteraction, so that the block no longer counts this seat as waiting.
    agentReached = true;
    LevelHandlerEvent::AddPassengerOnSeat();
    _sittingSequence.Kill();
    if (gridObject)
        gridObject->CheckPauseInteraction();
}
