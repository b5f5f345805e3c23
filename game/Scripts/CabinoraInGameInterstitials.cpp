// The in-game interstitial timer's remote settings.
#include "Scripts/CabinoraInGameInterstitials.h"

#include "Tools/Event System/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;
using RemoteEvent = KvFirebaseRemoteEvent<CabinoraGameData>;

// Listens only while enabled. The start and stop calls must name the same event type, or the
// subscription would outlive the disable.
void CabinoraInGameInterstitials::OnEnable() {
    RegisterEvent::KvEventStartListening<RemoteEvent>(this);
}

void CabinoraInGameInterstitials::OnDisable() {
    RegisterEvent::KvEventStopListening<RemoteEvent>(this);
}

void CabinoraInGameInterstitials::OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEventData) {
    // Other remote events leave the switch and the interval as they were.
    if (kvEventData.Event != KvFirebaseRemoteEvents::SetData)
        return;
    // Both settings come from the same record, so they change together.
    EnableAds(kvEventData.GameData.inGameInterstitialEnabled);
    SetIntervalTime(kvEventData.GameData.interstitialAfterSeconds);
}
