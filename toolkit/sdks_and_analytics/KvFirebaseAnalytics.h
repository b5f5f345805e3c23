// KvFirebaseAnalytics: the analytics back end that sends to the analytics SDK. The level events carry
// the stored level as the SDK's level parameter, read when they are sent; events go out whether or not
// the start-up dependency check has succeeded.
#pragma once

#include "services/analytics/AnalyticsService.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsBase.h"

#include <memory>
#include <string_view>

class KvFirebaseAnalytics : public KvAnalyticsBase<KvFirebaseAnalytics> {
public:
    static constexpr std::string_view SuccessParameter = "success";
    // The game's stored level ("the next level number", 0 when absent).
    static constexpr std::string_view CurrentLevelKey = "CurrentLevel";

    // The SDK's application handle; absent until the dependency check reports success.
    [[nodiscard]] const std::shared_ptr<const Services::Analytics::AnalyticsApp>& App() const { return _app; }

    // The stored level that the level events send.
    [[nodiscard]] static int CurrentLevelNumber();

protected:
    void Start() override;

    void LevelStart() override;
    void LevelComplete() override;
    void LevelFailed() override;
    void PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase> data) override;
    void EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase> data) override;
    void LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase> data) override;
    void UIInteraction(std::shared_ptr<const UIInteractionAnalyticsDataBase> data) override;
    void ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase> data) override;

private:
    void MissingRecord(std::string_view handler) const;

    std::shared_ptr<const Services::Analytics::AnalyticsApp> _app;
};
