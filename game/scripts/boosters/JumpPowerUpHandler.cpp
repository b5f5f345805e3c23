// The seat block's side of the jump booster: its glow and the tap that sends the front passenger in.
#include "game/scripts/boosters/JumpPowerUpHandler.h"

#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/boosters/JumpPowerUpEvent.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void JumpPowerUpHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<KvClickToSelectEvent>(this);
    JumpPowerUp::OnJumpPowerUpEnabled.Add(this, &JumpPowerUpHandler::JumpPowerUpEnabled);
    JumpPowerUp::OnJumpPowerUpDisabled.Add(this, &JumpPowerUpHandler::JumpPowerUpDisabled);
}

void JumpPowerUpHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<KvClickToSelectEvent>(this);
    JumpPowerUp::OnJumpPowerUpEnabled.Remove(this, &JumpPowerUpHandler::JumpPowerUpEnabled);
    JumpPowerUp::OnJumpPowerUpDisabled.Remove(this, &JumpPowerUpHandler::JumpPowerUpDisabled);
}

void JumpPowerUpHandler::OnKvEvent(KvClickToSelectEvent kvEvent) {
    switch (kvEvent.EventType) {
    case ClickToSelectEventType::OnSelection:
        OnSelection(kvEvent.TargetObject.Get());
        return;
    case ClickToSelectEventType::OnRelease:
        OnRelease(kvEvent.TargetObject.Get());
        return;
    case ClickToSelectEventType::EnableDisable:
    case ClickToSelectEventType::ChangeTag:
        return;
    }
}

void JumpPowerUpHandler::SetGlow(bool on) {
    if (Engine::GameObject* glow = cellGlowHolder.Get())
        glow->SetActive(on);
}

void JumpPowerUpHandler::JumpPowerUpEnabled(Colors color) {
    const GridObject* block = gridObject.Get();
    if (block && color == block->Color() && block->HasEmptySeats())
        SetGlow(true);
}

void JumpPowerUpHandler::JumpPowerUpDisabled(Colors color) {
    const GridObject* block = gridObject.Get();
    if (block && color == block->Color())
        SetGlow(false);
}

void JumpPowerUpHandler::OnSelection(Engine::GameObject* obj) {
    if (obj == &GetGameObject() && !_isSelected)
        _isSelected = true;
}

void JumpPowerUpHandler::OnRelease(Engine::GameObject* obj) {
    if (!_isSelected || obj != &GetGameObject())
        return;
    // Only an armed booster sends anyone: tap mode left on by anything else must not give a free jump,
    // nor leave a started tap behind for the next arming.
    if (!JumpPowerUp::jumpEnabled) {
        _isSelected = false;
        return;
    }
    GridObject* block = gridObject.Get();
    if (!block) {
        Engine::Log::Error("JumpPowerUpHandler has no seat block to send the passenger to", this);
        return;
    }

    GridPassenger* passenger = nullptr;
    PassengerQueueManagerEvent::GetFirstPassenger([&passenger](GridPassenger* p) { passenger = p; });
    if (!passenger || passenger->PassengerColor() != block->Color() || !block->HasEmptySeats())
        return;

    SeatTrigger* seat = nullptr;
    for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats()) {
        if (SeatTrigger* candidate = seatRef.Get(); candidate && candidate->isEmpty) {
            seat = candidate;
            break;
        }
    }
    if (!seat)
        return;

    // The passenger reserves the seat within the raise, so the check below locks the block until it sits.
    GridPassengerEvent::JumpPassengerToSeat(passenger, seat);
    block->CheckPauseInteraction();
    JumpPowerUpEvent::DisablePowerUp();
    GridPassengerEvent::PauseSearching(false);
    _isSelected = false;
}
