// The in-game interstitial timer's remote settings.
#include "game/scripts/ads/CabinoraInGameInterstitials.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;
using RemoteEvent = KvFirebaseRemoteEvent<CabinoraGameData>;

void CabinoraInGameInterstitials::OnEnable() {
    RegisterEvent::KvEventStartListening<RemoteEvent>(this);
}

void CabinoraInGameInterstitials::OnDisable() {
    RegisterEvent::KvEventStopListening<RemoteEvent>(this);
}

void CabinoraInGameInterstitials::OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEventData) {
    // The fetch request arrives here too, and its record must not overwrite the settings.
    if (kvEventData.Event != KvFirebaseRemoteEvents::SetData)
        return;
    // The two settings apply independently: a record with the switch on and an interval of 0 still
    // enables the timer, which keeps its previous interval.
    EnableAds(kvEventData.GameData.inGameInterstitialEnabled);
    SetIntervalTime(kvEventData.GameData.interstitialAfterSeconds);
}
