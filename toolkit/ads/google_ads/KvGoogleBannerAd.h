// KvGoogleBannerAd: the banner wrapper. The view is created on the first load, at a custom place or an
// anchored position, and reused by every later load; hiding and showing never reload it. A failed
// load is logged and not retried.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/AdTypes.h"
#include "services/ads/BannerView.h"
#include "toolkit/ads/kv_ads/BannerAdPos.h"

#include <memory>
#include <string>

class KvGoogleBannerAd {
public:
    struct Int2 {
        int x = 0;
        int y = 0;
    };

    // Unit ids are set per build in the editor; none is committed.
    std::string adUnitId;
    Services::Ads::AdPosition bannerAdPosition = Services::Ads::AdPosition::Bottom;
    Int2 customPosition{0, 50};
    Int2 customSize{320, 50};
    bool hasCustomPosition = false;
    bool hasCustomSize = false;

    void LoadAd();
    void Hide();
    void UnHide();
    void ChangeBannerPosition(BannerAdPos position);

    // The component whose lifetime the SDK callbacks are tied to: once it is gone they do nothing.
    void SetOwner(Engine::Component* owner) { _owner = owner; }
    [[nodiscard]] const std::shared_ptr<Services::Ads::BannerView>& BannerView() const { return _bannerView; }

private:
    void CreateBannerView();
    void ListenToAdEvents();

    std::shared_ptr<Services::Ads::BannerView> _bannerView;
    Engine::Ref<Engine::Component> _owner;
};
