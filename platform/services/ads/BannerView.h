// The banner stand-in: a view created at an anchored position (or at x, y), that loads ads into itself
// and can be hidden, shown, moved and destroyed. A new view is visible. Every load completes after the
// scenario's banner latency with loaded or load-failed; a loaded ad on a visible view then records an
// impression and its paid value. The desktop overlay draws the views the service lists.
#pragma once

#include "engine/core/Event.h"
#include "services/ads/AdTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace Services::Ads {

class AdsService;

class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    struct Placement {
        std::optional<AdPosition> anchor; // nothing while placed at x, y
        int x = 0;
        int y = 0;
    };

    [[nodiscard]] static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size,
                                                            AdPosition position);
    [[nodiscard]] static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, int x, int y);

    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
    void Destroy();

    // Screen pixels per density-independent unit on a screen of this size: the stand-in plays a phone
    // 360 dp wide in portrait. A window wider than 9:16 shows that phone's 9:16 area (the shell's
    // interface fits into the same area), so the unit follows that area's width, not the window's.
    [[nodiscard]] static float PixelsPerDp(int screenWidth, int screenHeight);

    [[nodiscard]] const std::string& AdUnitId() const { return _adUnitId; }
    [[nodiscard]] AdSize Size() const { return _size; }
    [[nodiscard]] const Placement& GetPlacement() const { return _placement; }
    [[nodiscard]] bool IsVisible() const { return _visible && !_destroyed; }
    [[nodiscard]] bool IsLoaded() const { return _response.has_value(); }
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    // The last loaded ad's information; nothing before the first successful load.
    [[nodiscard]] const std::optional<ResponseInfo>& GetResponseInfo() const { return _response; }

    Engine::Event<> OnBannerAdLoaded;
    Engine::Event<AdError> OnBannerAdLoadFailed;
    Engine::Event<AdValue> OnAdPaid;
    Engine::Event<> OnAdImpressionRecorded;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdFullScreenContentOpened;
    Engine::Event<> OnAdFullScreenContentClosed;

private:
    friend class AdsService;

    BannerView(std::string adUnitId, AdSize size, Placement placement);
    [[nodiscard]] static std::shared_ptr<BannerView> Register(std::shared_ptr<BannerView> view);

    std::string _adUnitId;
    AdSize _size;
    Placement _placement;
    bool _visible = true;
    bool _destroyed = false;
    std::optional<ResponseInfo> _response;
};

} // namespace Services::Ads
