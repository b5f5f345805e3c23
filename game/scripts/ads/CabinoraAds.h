// CabinoraAds: the game's ads front. It asks for the remote record one second (real time) after it
// starts, applies the record to the banner and the app-open ad, and lets an interstitial through only
// above the record's start level and, between levels, on multiples of the record's interval.
#pragma once

#include "game/scripts/ads/CabinoraGameData.h"
#include "toolkit/ads/kv_ads/KvAds.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Routine.h"

class CabinoraAds : public KvAds,
                    public Korvane::Tools::Events::IKvEventListener<KvFirebaseRemoteEvent<CabinoraGameData>> {
public:
    static constexpr float FetchDelay = 1.0f;

    // Editor-set, and replaced by each remote record. Until one arrives no interstitial shows.
    bool _interstitialsEnabled = false;
    // Interstitials only while the stored level is above this.
    int _interstitialsStartAfterLevel = 6;
    // Between levels only on stored levels that are multiples of this; a value below 1 becomes 1 at the
    // next between-levels request and stays so.
    int _intervalBetweenLevels = 1;

    using KvAds::OnKvEvent;
    // Acts on SetData only; the fetch request travels on the same record type.
    void OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEventData) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowInterstitial(Engine::SharedText placement, bool inGameInterstitial) override;

private:
    void SetData(const CabinoraGameData& dataToSet);
    Engine::Routine FetchDataRoutine(float delay);
};
