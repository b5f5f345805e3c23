// KvGoogleAppOpenAd: the app-open wrapper. A load may be asked to show its ad on arrival; every close
// and failure to open loads again (without showing). Load failures are logged as errors, not retried.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/AppOpenAd.h"

#include <memory>
#include <string>

class KvGoogleAppOpenAd {
public:
    // Set per build in the editor; none is committed.
    std::string adUnitId;

    void LoadAd(bool show);
    void ShowAppOpenAd();
    // An ad is held and the SDK says it can be shown.
    [[nodiscard]] bool IsAdAvailable() const;

    void SetOwner(Engine::Component* owner) { _owner = owner; }
    [[nodiscard]] const std::shared_ptr<Services::Ads::AppOpenAd>& HeldAd() const { return _appOpenAd; }

private:
    void RegisterEventHandlers(Services::Ads::AppOpenAd& ad);

    std::shared_ptr<Services::Ads::AppOpenAd> _appOpenAd;
    Engine::Ref<Engine::Component> _owner;
};
