// ShopEnteredAnalyticsData: a shop was opened. Nothing in the game raises it.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsDataMap.h"
#include "toolkit/sdks_and_analytics/ShopEnteredAnalyticsDataBase.h"

// Describes an opened shop by three texts and an optional map of extra values, passed on through
// its base class and cast back by the back end that sends it.
class ShopEnteredAnalyticsData : public ShopEnteredAnalyticsDataBase {
public:
    // The name comes before the id. All three texts have the same type, so swapped arguments still
    // compile. Leaving out the last argument gives an empty map.
    ShopEnteredAnalyticsData(Engine::SharedText shopName, Engine::SharedText shopId,
                             Engine::SharedText shopType, KvAnalyticsDataMap::Map additionalData = {})
        : shopName(std::move(shopName)), shopId(std::move(shopId)), shopType(std::move(shopType)),
          AdditionalData(std::move(additionalData)) {}

    Engine::SharedText shopName;
    Engine::SharedText shopId;
    Engine::SharedText shopType;
    KvAnalyticsDataMap::Map AdditionalData;
};
