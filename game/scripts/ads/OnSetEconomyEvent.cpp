// The economy switch.
#include "game/scripts/ads/OnSetEconomyEvent.h"

#include "game/scripts/level_flow/CabinoraGameController.h"

void OnSetEconomyEvent::OnEnable() {
    CabinoraGameController::OnGameEconomySet.Add(this, &OnSetEconomyEvent::OnEconomySet);
    if (runOnEnable)
        _checkRoutine = StartRoutine(CheckGameEconomyRoutine());
}

void OnSetEconomyEvent::OnDisable() {
    CabinoraGameController::OnGameEconomySet.Remove(this, &OnSetEconomyEvent::OnEconomySet);
    if (_checkRoutine && !_checkRoutine.Done())
        StopRoutine(_checkRoutine);
    _checkRoutine = {};
}

void OnSetEconomyEvent::OnEconomySet(GameEconomy ge) {
    switch (ge) {
    case GameEconomy::AdsDriven:
        onAdsDrivenEconomy.Invoke();
        break;
    case GameEconomy::IAPDriven:
        onIAPDrivenEconomy.Invoke();
        break;
    default:
        break;
    }
}

// The instance access finds or creates the controller, so in practice this applies the mode at once;
// the frame wait only covers a controller that cannot be had yet.
Engine::Routine OnSetEconomyEvent::CheckGameEconomyRoutine() {
    while (true) {
        if (CabinoraGameController* controller = CabinoraGameController::Instance()) {
            OnEconomySet(controller->GameEconomy());
            co_return;
        }
        co_await Engine::NextFrame();
    }
}
