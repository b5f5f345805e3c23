// AffordableOffer: keeps a pay-with-coins control usable only while the stored coins cover its price.
// An offer the player cannot afford then reads as unavailable (the interface draws a control that is not
// interactable dimmed) and takes no press, instead of looking live and doing nothing. The balance is
// followed every frame, so a reward or a purchase elsewhere shows at once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

class AffordableOffer : public Engine::Behaviour {
public:
    // Editor-set.
    int requiredCoins = 0;
    Engine::Ref<Engine::Selectable> offer;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Follow();
};
