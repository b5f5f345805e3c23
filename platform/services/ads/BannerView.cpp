// Banner view state; loads go through the ads service for their latency and outcome.
#include "services/ads/BannerView.h"

#include "services/ads/AdsService.h"

#include <algorithm>

namespace Services::Ads {

// Creates banner views, registers each with the ads service and keeps the placement and flags that
// say where and whether it shows. Both Create overloads go through Register, so the service knows
// a view before the caller gets it. LoadAd hands the view itself to the service, while Show, Hide,
// SetPosition and Destroy only change the view's own state.
BannerView::BannerView(std::string adUnitId, AdSize size, Placement placement)
    : _adUnitId(std::move(adUnitId)), _size(size), _placement(placement) {}

std::shared_ptr<BannerView> BannerView::Register(std::shared_ptr<BannerView> view) {
    AdsService::Current().AddBanner(view);
    return view;
}

float BannerView::PixelsPerDp(int screenWidth, int screenHeight) {
    constexpr float phoneWidthDp = 360.0f;
    constexpr float portraitAspect = 9.0f / 16.0f;
    // A 1080 x 1920 screen gives min(1080, 1080) / 360 = 3 pixels per unit; a 1920 x 1080 window
    // gives min(1920, 607.5) / 360 = 1.6875.
    const float width =
        std::min(static_cast<float>(screenWidth), static_cast<float>(screenHeight) * portraitAspect);
    return std::max(width, 0.0f) / phoneWidthDp;
}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    return Register(
        std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, Placement{position})));
}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, int x, int y) {
    return Register(std::shared_ptr<BannerView>(
        new BannerView(std::move(adUnitId), size, Placement{std::nullopt, x, y})));
}

void BannerView::LoadAd(const AdRequest& request) {
    if (_destroyed)
        return;
    AdsService::Current().LoadBanner(shared_from_this(), request);
}

void BannerView::Show() {
    _visible = true;
}

void BannerView::Hide() {
    _visible = false;
}

void BannerView::SetPosition(AdPosition position) {
    _placement = Placement{position};
}

void BannerView::SetPosition(int x, int y) {
    _placement = Placement{std::nullopt, x, y};
}

// No method here clears _destroyed: a later Show sets _visible, but IsVisible stays false and
// LoadAd returns at once.
void BannerView::Destroy() {
    _destroyed = true;
    _visible = false;
}

} // namespace Services::Ads
