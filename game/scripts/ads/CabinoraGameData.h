// CabinoraGameData: the remote tuning document "Game_Data", read by member name. Members the document
// lacks keep the defaults below, which are also what the game runs with until a document arrives.
#pragma once

#include "engine/data/JsonField.h"

#include <tuple>

struct CabinoraGameData {
    // True selects the IAPDriven economy, false AdsDriven.
    bool iapDrivenEconomy = false;
    bool interstitialsEnabled = false;
    // Interstitials only above this level.
    int interstitialsStartAfterLevels = 6;
    // Between levels, one interstitial every this many levels; below 1 counts as 1.
    int intervalsBetweenLevels = 0;
    bool inGameInterstitialEnabled = false;
    // Seconds of level play between in-game interstitials.
    int interstitialAfterSeconds = 60;

    static constexpr auto Fields = std::tuple{
        Engine::JsonField{"iapDrivenEconomy", &CabinoraGameData::iapDrivenEconomy},
        Engine::JsonField{"interstitialsEnabled", &CabinoraGameData::interstitialsEnabled},
        Engine::JsonField{"interstitialsStartAfterLevels", &CabinoraGameData::interstitialsStartAfterLevels},
        Engine::JsonField{"intervalsBetweenLevels", &CabinoraGameData::intervalsBetweenLevels},
        Engine::JsonField{"inGameInterstitialEnabled", &CabinoraGameData::inGameInterstitialEnabled},
        Engine::JsonField{"interstitialAfterSeconds", &CabinoraGameData::interstitialAfterSeconds}};
};
