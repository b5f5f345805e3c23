// KvPellamAnalytics: a second analytics back end that sends nothing and writes no trace; a slot for a
// further SDK.
#pragma once

#include "toolkit/sdks_and_analytics/KvAnalyticsBase.h"

class KvPellamAnalytics : public KvAnalyticsBase<KvPellamAnalytics> {
protected:
    void GameStart() override {}
    void LevelStart() override {}
    void LevelComplete() override {}
    void LevelFailed() override {}
    void LevelRestart() override {}
    void PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase>) override {}
    void EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase>) override {}
    void LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase>) override {}
    void UIInteraction(std::shared_ptr<const UIInteractionAnalyticsDataBase>) override {}
    void ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase>) override {}
};
