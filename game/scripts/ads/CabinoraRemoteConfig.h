// CabinoraRemoteConfig: the game's remote-configuration component over CabinoraGameData. It logs the
// record it starts with, so a run's log shows the tuning in force before any document arrives.
#pragma once

#include "game/scripts/ads/CabinoraGameData.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteConfig.h"

class CabinoraRemoteConfig : public KvFirebaseRemoteConfig<CabinoraGameData> {
protected:
    void Awake() override;
};
