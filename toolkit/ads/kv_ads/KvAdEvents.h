// KvAdEvents: the kinds of request the ads front serves. The numbers are fixed; 7 is reserved and
// nothing raises it.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Tags each KvAdsEvent with the action wanted; KvAds::OnKvEvent switches on the tag and its
// default branch ignores values it does not know.
enum class KvAdEvents {
    LoadBanner = 0,
    // Raised by KvAdsEvent::ShowBanner.
    UnHideBanner = 1,
    HideBanner = 2,
    ChangeBannerPosition = 3,
    ShowAppOpen = 4,
    ShowInterstitial = 5,
    ShowRewarded = 6
};

// The unnamed argument only selects this overload by its type, so every value returns the same
// table of values and names.
constexpr auto EnumEntries(KvAdEvents) {
    return std::array{std::pair{KvAdEvents::LoadBanner, std::string_view{"LoadBanner"}},
                      std::pair{KvAdEvents::UnHideBanner, std::string_view{"UnHideBanner"}},
                      std::pair{KvAdEvents::HideBanner, std::string_view{"HideBanner"}},
                      std::pair{KvAdEvents::ChangeBannerPosition, std::string_view{"ChangeBannerPosition"}},
                      std::pair{KvAdEvents::ShowAppOpen, std::string_view{"ShowAppOpen"}},
                      std::pair{KvAdEvents::ShowInterstitial, std::string_view{"ShowInterstitial"}},
                      std::pair{KvAdEvents::ShowRewarded, std::string_view{"ShowRewarded"}}};
}
