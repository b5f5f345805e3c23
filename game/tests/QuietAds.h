// Tests that boot the whole game keep ads out of a scripted run's way: the remote document keeps
// interstitials off, and the app-open ad the front asks for at start (and again when the remote record
// arrives above level 1) takes an hour to load, so it never pauses a run and never fails. Rewarded ads
// fill as usual. The document is one of the sample scenarios, so no run reads the developer's own data
// folder.
#pragma once

#include "services/ads/AdsService.h"
#include "services/remoteconfig/RemoteConfigService.h"

inline void KeepAdsQuiet() {
    Services::Ads::AdsService::Current().GetScenario().appOpen.loadLatency = 3600.0;
    Services::RemoteConfig::RemoteConfigService::Current().SetDocumentFile(
        CABINORA_ASSETS_DIR "/Scenarios/remote_config_no_interstitials.json");
}
