// The game's ads front: the delayed remote fetch, the remote record and the interstitial filter.
#include "game/scripts/ads/CabinoraAds.h"

#include "game/scripts/level_flow/CabinoraGameController.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;
using RemoteEvent = KvFirebaseRemoteEvent<CabinoraGameData>;

void CabinoraAds::Start() {
    KvAds::Start();
    StartRoutine(FetchDataRoutine(FetchDelay));
}

void CabinoraAds::OnEnable() {
    KvAds::OnEnable();
    RegisterEvent::KvEventStartListening<RemoteEvent>(this);
}

void CabinoraAds::OnDisable() {
    KvAds::OnDisable();
    RegisterEvent::KvEventStopListening<RemoteEvent>(this);
}

// Real time, so a paused game or an open panel does not hold the remote tuning back.
Engine::Routine CabinoraAds::FetchDataRoutine(float delay) {
    co_await KvUtilities::GetWaitForSecondsRealtime(delay);
    RemoteEvent::FetchData();
}

void CabinoraAds::OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEventData) {
    if (kvEventData.Event == KvFirebaseRemoteEvents::SetData)
        SetData(kvEventData.GameData);
}

void CabinoraAds::SetData(const CabinoraGameData& dataToSet) {
    _interstitialsEnabled = dataToSet.interstitialsEnabled;
    // Copied as they come; the interval is corrected where it is used.
    _interstitialsStartAfterLevel = dataToSet.interstitialsStartAfterLevels;
    _intervalBetweenLevels = dataToSet.intervalsBetweenLevels;
    if (dataToSet.iapDrivenEconomy) {
        KvAdsEvent::HideBanner();
        return;
    }
    // A first-session player is not greeted by a full-screen ad.
    if (CabinoraGameController::CurrentLevelNumber() > 1 && HasAppOpenAds())
        KvAdsEvent::ShowAdOpen();
    if (HasBannerAds())
        KvAdsEvent::LoadBanner();
}

void CabinoraAds::ShowInterstitial(Engine::SharedText placement, bool inGameInterstitial) {
    if (!_interstitialsEnabled)
        return;
    const int level = CabinoraGameController::CurrentLevelNumber();
    if (level <= _interstitialsStartAfterLevel)
        return;
    if (!inGameInterstitial) {
        if (_intervalBetweenLevels < 1)
            _intervalBetweenLevels = 1;
        if (level % _intervalBetweenLevels != 0)
            return;
    }
    KvAds::ShowInterstitial(std::move(placement), false);
}
