// Arming and disarming the jump booster.
#include "game/scripts/boosters/JumpPowerUp.h"

#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/CabinoraGameControllerEvent.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelectEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void JumpPowerUp::OnEnable() {
    RegisterEvent::KvEventStartListening<JumpPowerUpEvent>(this);
}

void JumpPowerUp::OnDisable() {
    RegisterEvent::KvEventStopListening<JumpPowerUpEvent>(this);
}

void JumpPowerUp::OnKvEvent(JumpPowerUpEvent kvEvent) {
    switch (kvEvent.Event) {
    case JumpPowerUpEvents::EnablePowerUp:
        EnableJumpPowerUp();
        return;
    case JumpPowerUpEvents::DisablePowerUp:
        DisableJumpPowerUp();
        return;
    }
}

void JumpPowerUp::EnableJumpPowerUp() {
    // The passenger is asked for before anything is switched: with an empty front tile there is no
    // colour to light, and a tap mode entered now could only be left by a jump that cannot happen.
    GridPassenger* front = nullptr;
    PassengerQueueManagerEvent::GetFirstPassenger([&front](GridPassenger* passenger) { front = passenger; });
    if (!front) {
        Engine::Log::Warning("Jump booster: no passenger on the front tile, not armed", this);
        return;
    }

    CabinoraGameControllerEvent::EnableClickToSelectControls();
    GridPassengerEvent::PauseSearching(true);
    targetColor = front->PassengerColor();
    _armedColor = targetColor;
    OnJumpPowerUpEnabled.Invoke(targetColor);
    jumpEnabled = true;
}

void JumpPowerUp::DisableJumpPowerUp() {
    CabinoraGameControllerEvent::EnableClickToHoldControls();
    GridPassengerEvent::PauseSearching(false);
    OnJumpPowerUpDisabled.Invoke(targetColor);
    jumpEnabled = false;
}

void JumpPowerUp::ResetJumpPowerUp() {
    if (jumpEnabled) {
        jumpEnabled = false;
        GridPassengerEvent::PauseSearching(false);
        OnJumpPowerUpDisabled.Invoke(_armedColor);
    }

    CabinoraGameController* controller =
        CabinoraGameController::HasInstance() ? CabinoraGameController::Instance() : nullptr;
    const bool controlsHeldOff = controller && controller->ControlsDisabled();
    if (KvClickToSelect::GetIsEnabled()) {
        KvClickToSelectEvent::EnableClickToSelect(false);
        // Live inputs go straight back to dragging; inputs the controls rule holds off stay off until
        // it restores them.
        if (!controlsHeldOff)
            KvClickToHoldEvent::EnableClickToHold(true);
    }
    // With the tap input off, the saved choice is press-hold: either press-hold itself, or neither, which
    // the controls rule restores as press-hold.
    if (controller)
        controller->SaveControlsStates();
}
