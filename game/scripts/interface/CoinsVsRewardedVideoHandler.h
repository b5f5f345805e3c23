// CoinsVsRewardedVideoHandler: shows one of two variants of a control by the coin balance: the
// pay-with-coins variant while the stored coins reach requiredCoins, the watch-an-ad variant otherwise.
// The balance is only followed in the ads-driven economy; the in-app-purchase economy offers no ads, so
// there the coins variant shows once the mode is announced and stays.
#pragma once

#include "game/scripts/level_flow/GameEconomy.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CoinsVsRewardedVideoHandler : public Engine::Behaviour {
public:
    // Editor-set.
    int requiredCoins = 0;
    Engine::Ref<Engine::GameObject> enableOnCoinsAvailability;
    Engine::Ref<Engine::GameObject> enableOnNoCoinsAvailability;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameEconomySet(GameEconomy economy);
    void ShowCoinsVariant();
    void ShowAdVariant();

    bool _subscribed = false;
};
