// Following the coin balance on a pay-with-coins control.
#include "game/scripts/interface/AffordableOffer.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/data/Prefs.h"

void AffordableOffer::OnEnable() {
    // A panel opening shows the right state in its first frame.
    Follow();
}

void AffordableOffer::Update() {
    Follow();
}

void AffordableOffer::Follow() {
    if (Engine::Selectable* control = offer.Get())
        control->SetInteractable(Engine::Prefs::GetInt(CabinoraGameConstants::Prefs::Coins, 0) >=
                                 requiredCoins);
}
