// EconomyAnalyticsData: virtual currency spent or given. The real-currency, transaction and location
// fields are carried but not sent.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsDataBase.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsDataMap.h"

// Carries one currency movement from the code that raises it to the analytics back ends.
// KvAnalyticsBase hands it to EconomyEvent as a shared pointer to a const
// EconomyAnalyticsDataBase, so a back end must cast it down to this type before it can read a
// field.
class EconomyAnalyticsData : public EconomyAnalyticsDataBase {
public:
    // The parameters share the members' names, so inside the initialisers each name means the
    // parameter, which is moved from. Code added to the body must use this-> to read the stored
    // values.
    EconomyAnalyticsData(int virtualCurrencyAmount, Engine::SharedText virtualCurrencyName,
                         Engine::SharedText virtualCurrencyType, Engine::SharedText realCurrencyType,
                         float realCurrencyAmount, Engine::SharedText purchaseName,
                         Engine::SharedText productId, Engine::SharedText transactionId,
                         Engine::SharedText purchaseLocation, KvAnalyticsDataMap::Map additionalData = {})
        : virtualCurrencyAmount(virtualCurrencyAmount), virtualCurrencyName(std::move(virtualCurrencyName)),
          virtualCurrencyType(std::move(virtualCurrencyType)), realCurrencyType(std::move(realCurrencyType)),
          realCurrencyAmount(realCurrencyAmount), purchaseName(std::move(purchaseName)),
          productId(std::move(productId)), transactionId(std::move(transactionId)),
          purchaseLocation(std::move(purchaseLocation)), additionalData(std::move(additionalData)) {}

    int virtualCurrencyAmount = 0;
    Engine::SharedText virtualCurrencyName;
    Engine::SharedText virtualCurrencyType;
    Engine::SharedText realCurrencyType;
    float realCurrencyAmount = 0.0f;
    Engine::SharedText purchaseName;
    Engine::SharedText productId;
    Engine::SharedText transactionId;
    Engine::SharedText purchaseLocation;
    // Left empty when the caller omits it, which KvAnalyticsDataMap::ToJsonText turns into an
    // empty text.
    KvAnalyticsDataMap::Map additionalData;
};
