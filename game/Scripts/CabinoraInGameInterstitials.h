// CabinoraInGameInterstitials: the game's in-game interstitial timer, switched and timed by the remote
// record.
#pragma once

#include "Firebase Remote Config/KvFirebaseRemoteEvent.h"
#include "Scripts/CabinoraGameData.h"
#include "Scripts/KvInGameInterstitials.h"
#include "Tools/Event System/IKvEventListener.h"

class CabinoraInGameInterstitials
    : public KvInGameInterstitials,
      public Korvane::Tools::Events::IKvEventListener<KvFirebaseRemoteEvent<CabinoraGameData>> {
public:
    // Acts on SetData only. An interval below one second is ignored (see SetIntervalTime).
    void OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
