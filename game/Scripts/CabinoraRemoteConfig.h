// CabinoraRemoteConfig: the game's remote-configuration component over CabinoraGameData. It logs the
// record it starts with, so a run's log shows the tuning in force before any document arrives.
#pragma once

#include "Firebase Remote Config/KvFirebaseRemoteConfig.h"
#include "Scripts/CabinoraGameData.h"

class CabinoraRemoteConfig : public KvFirebaseRemoteConfig<CabinoraGameData> {
protected:
    void Awake() override;
};
