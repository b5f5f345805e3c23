// KvGoogleAdRequest: the request the banner, interstitial and rewarded wrappers send, with the one
// keyword they all share; app-open requests go without it.
#pragma once

#include "services/ads/AdTypes.h"

#include <string>
#include <string_view>

class KvGoogleAdRequest {
public:
    static constexpr std::string_view Keyword = "casual-puzzle-game";

    [[nodiscard]] static Services::Ads::AdRequest WithKeyword() {
        Services::Ads::AdRequest request;
        request.keywords.insert(std::string(Keyword));
        return request;
    }
    [[nodiscard]] static Services::Ads::AdRequest Plain() { return {}; }
};
