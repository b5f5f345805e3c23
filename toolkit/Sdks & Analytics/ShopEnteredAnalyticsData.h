// ShopEnteredAnalyticsData: a shop was opened. Nothing in the game raises it.
#pragma once

#include "Sdks & Analytics/KvAnalyticsDataMap.h"
#include "Sdks & Analytics/ShopEnteredAnalyticsDataBase.h"
#include "engine/core/SharedText.h"

// Carries three texts describing the shop plus a map of extra values. The constructor takes
// everything by value and moves it into the fields; leaving out the last argument gives an empty
// map.
class ShopEnteredAnalyticsData : public ShopEnteredAnalyticsDataBase {
public:
    ShopEnteredAnalyticsData(Engine::SharedText shopName, Engine::SharedText shopId,
                             Engine::SharedText shopType, KvAnalyticsDataMap::Map additionalData = {})
        : shopName(std::move(shopName)), shopId(std::move(shopId)), shopType(std::move(shopType)),
          AdditionalData(std::move(additionalData)) {}

    Engine::SharedText shopName;
    Engine::SharedText shopId;
    Engine::SharedText shopType;
    KvAnalyticsDataMap::Map AdditionalData;
};
