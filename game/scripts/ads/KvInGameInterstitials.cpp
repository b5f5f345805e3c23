// The in-game interstitial timer.
#include "game/scripts/ads/KvInGameInterstitials.h"

#include "game/scripts/level_flow/StatesHandler.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"

void KvInGameInterstitials::SetIntervalTime(int timeInSeconds) {
    if (timeInSeconds < MinimumSeconds) {
        Engine::Log::Warning(Engine::Format(IgnoredIntervalLine, timeInSeconds, adAfterSeconds), this);
        return;
    }
    // The running count is kept, so with 45 seconds counted, a change from 60 to 30 triggers a
    // request on the next counted frame.
    adAfterSeconds = timeInSeconds;
}

void KvInGameInterstitials::Start() {
    KvPersistentSingleton::Start();
    _timeElapsed = 0.0f;
}

void KvInGameInterstitials::Update() {
    if (StatesHandler::LevelState() != LevelStates::Progress || !inGameInterstitialsEnabled)
        return;
    _timeElapsed += Engine::Time::DeltaTime();
    if (_timeElapsed >= static_cast<float>(adAfterSeconds)) {
        // Restarts from zero whether or not an ad is then shown, and drops any overshoot, so a
        // refused request waits a full interval.
        _timeElapsed = 0.0f;
        KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, true);
    }
}
