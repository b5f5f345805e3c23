// KvInGameInterstitials: asks for an interstitial after each stretch of level play of adAfterSeconds.
// It counts scaled time, and only while a level is in progress, so a pause (time scale 0, any panel
// open over a running level) and the gaps between levels hold the count; the count carries over from
// one level to the next and restarts only when it is reached.
#pragma once

#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <string_view>

class KvInGameInterstitials : public KvPersistentSingleton<KvInGameInterstitials> {
public:
    static constexpr int MinimumSeconds = 1;
    static constexpr std::string_view IgnoredIntervalLine =
        "In-game interstitial interval of {0} s ignored; keeping {1} s.";

    // Editor-set.
    bool inGameInterstitialsEnabled = false;
    // Seconds of counted play between requests.
    int adAfterSeconds = 60;

    // Offered for editor binding.
    void EnableAds(bool status) { inGameInterstitialsEnabled = status; }
    // Below one second the timer would ask for an ad, and start a load, on every frame: such a value is
    // logged and the current one kept.
    void SetIntervalTime(int timeInSeconds);

    [[nodiscard]] float TimeElapsed() const { return _timeElapsed; }

protected:
    void Start() override;
    void Update() override;

private:
    float _timeElapsed = 0.0f;
};
