// The coins-or-ad switch of a control.
#include "game/scripts/interface/CoinsVsRewardedVideoHandler.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"

#include "engine/data/Prefs.h"

namespace {

// Touches an object only when it is not yet in the wanted state, so a variant that is already right
// keeps its own activation (and its pop-in animation) alone.
void ShowVariant(const Engine::Ref<Engine::GameObject>& shown,
                 const Engine::Ref<Engine::GameObject>& hidden) {
    if (Engine::GameObject* on = shown.Get(); on && !on->ActiveInHierarchy())
        on->SetActive(true);
    if (Engine::GameObject* off = hidden.Get(); off && off->ActiveInHierarchy())
        off->SetActive(false);
}

} // namespace

void CoinsVsRewardedVideoHandler::Start() {
    // Kept for the component's whole life, hidden or not: the mode may be announced while it is hidden.
    CabinoraGameController::OnGameEconomySet.Add(this, &CoinsVsRewardedVideoHandler::OnGameEconomySet);
    _subscribed = true;
}

void CoinsVsRewardedVideoHandler::OnDestroy() {
    if (_subscribed)
        CabinoraGameController::OnGameEconomySet.Remove(this, &CoinsVsRewardedVideoHandler::OnGameEconomySet);
    _subscribed = false;
}

void CoinsVsRewardedVideoHandler::Update() {
    if (!CabinoraGameController::HasInstance() ||
        CabinoraGameController::Instance()->GameEconomy() != GameEconomy::AdsDriven)
        return;
    if (Engine::Prefs::GetInt(CabinoraGameConstants::Prefs::Coins, 0) < requiredCoins)
        ShowAdVariant();
    else
        ShowCoinsVariant();
}

void CoinsVsRewardedVideoHandler::OnGameEconomySet(GameEconomy economy) {
    if (economy == GameEconomy::IAPDriven)
        ShowCoinsVariant();
}

void CoinsVsRewardedVideoHandler::ShowCoinsVariant() {
    ShowVariant(enableOnCoinsAvailability, enableOnNoCoinsAvailability);
}

void CoinsVsRewardedVideoHandler::ShowAdVariant() {
    ShowVariant(enableOnNoCoinsAvailability, enableOnCoinsAvailability);
}
