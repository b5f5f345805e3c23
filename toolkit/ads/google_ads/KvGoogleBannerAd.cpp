// The banner wrapper: view creation, loads with the shared keyword, placement and its log lines.
#include "toolkit/ads/google_ads/KvGoogleBannerAd.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"
#include "toolkit/ads/google_ads/KvGoogleAdRequest.h"

using Engine::Log;
using Services::Ads::AdPosition;

// Creates one banner view on demand and sends every load through it. Event handlers are attached
// once, at creation, so repeated loads don't log the same event twice. Hiding, showing and moving
// act on the view only if it exists.
void KvGoogleBannerAd::LoadAd() {
    if (!_bannerView)
        CreateBannerView();
    const Services::Ads::AdRequest request = KvGoogleAdRequest::WithKeyword();
    Log::Info("Loading banner ad.");
    _bannerView->LoadAd(request);
}

void KvGoogleBannerAd::CreateBannerView() {
    Log::Info("Creating banner view");
    // customSize counts only while hasCustomSize is set: the default 320 by 50 is ignored until
    // then and the SDK's own banner size is used.
    const Services::Ads::AdSize size =
        hasCustomSize ? Services::Ads::AdSize{customSize.x, customSize.y} : Services::Ads::AdSize::Banner();
    // Size and place are chosen independently, and both flags are read only here, so changing them
    // after the view exists has no effect.
    _bannerView = hasCustomPosition
                      ? Services::Ads::BannerView::Create(adUnitId, size, customPosition.x, customPosition.y)
                      : Services::Ads::BannerView::Create(adUnitId, size, bannerAdPosition);
    // Must follow the assignment above, because ListenToAdEvents dereferences _bannerView.
    ListenToAdEvents();
}

void KvGoogleBannerAd::ListenToAdEvents() {
    // The view holds these callbacks; the owner's handle keeps them from reaching a wrapper that died.
    Services::Ads::BannerView& view = *_bannerView;
    const Engine::Ref<Engine::Component> owner = _owner;
    view.OnBannerAdLoaded.Add([this, owner] {
        if (!owner)
            return;
        // The response can be missing even after a successful load, in which case the line ends
        // with empty text.
        const auto& response = _bannerView->GetResponseInfo();
        Log::Info("Banner view loaded an ad with response : " +
                  (response ? response->ToString() : std::string{}));
    });
    view.OnBannerAdLoadFailed.Add([owner](Services::Ads::AdError error) {
        if (owner)
            Log::Error("Banner view failed to load an ad with error : " + error.ToString());
    });
    view.OnAdPaid.Add([owner](Services::Ads::AdValue value) {
        if (owner)
            Log::Info(Engine::Format("Banner view paid {0} {1}.", value.valueMicros, value.currencyCode));
    });
    view.OnAdImpressionRecorded.Add([owner] {
        if (owner)
            Log::Info("Banner view recorded an impression.");
    });
    view.OnAdClicked.Add([owner] {
        if (owner)
            Log::Info("Banner view was clicked.");
    });
    view.OnAdFullScreenContentOpened.Add([owner] {
        if (owner)
            Log::Info("Banner view full screen content opened.");
    });
    view.OnAdFullScreenContentClosed.Add([owner] {
        if (owner)
            Log::Info("Banner view full screen content closed.");
    });
}

void KvGoogleBannerAd::Hide() {
    if (_bannerView)
        _bannerView->Hide();
}

void KvGoogleBannerAd::UnHide() {
    if (!_bannerView)
        return;
    _bannerView->Show();
    _bannerView->SetPosition(bannerAdPosition);
}

// The number is cast directly, so both enums must agree on the values from Top to Center. Anything
// outside that range, such as one above Center, becomes Bottom.
void KvGoogleBannerAd::ChangeBannerPosition(BannerAdPos position) {
    const int value = static_cast<int>(position);
    bannerAdPosition =
        (value >= static_cast<int>(BannerAdPos::Top) && value <= static_cast<int>(BannerAdPos::Center))
            ? static_cast<AdPosition>(value)
            : AdPosition::Bottom;
    // Before the first load there is no view to move; the stored anchor is then used by
    // CreateBannerView, unless a custom position is set.
    if (_bannerView)
        _bannerView->SetPosition(bannerAdPosition);
}
