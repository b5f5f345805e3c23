// CabinoraInGameInterstitials: the game's in-game interstitial timer, switched and timed by the remote
// record.
#pragma once

#include "game/scripts/ads/CabinoraGameData.h"
#include "game/scripts/ads/KvInGameInterstitials.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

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
