// KvAnalyticsEvent: the analytics requests the game raises. Each raiser writes the kind and at most its
// own data record into the shared record and sends a copy, so the other records stay from earlier
// raises; handlers read only the record of the kind they handle. Records are shared and immutable, so a
// copy of the event allocates nothing.
#pragma once

#include "toolkit/sdks_and_analytics/EconomyAnalyticsDataBase.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvents.h"
#include "toolkit/sdks_and_analytics/LogEventAnalyticsDataBase.h"
#include "toolkit/sdks_and_analytics/PowerUpAnalyticsDataBase.h"
#include "toolkit/sdks_and_analytics/ShopEnteredAnalyticsDataBase.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsDataBase.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <memory>

struct KvAnalyticsEvent {
    KvAnalyticsEvents Event = KvAnalyticsEvents::LevelComplete;
    std::shared_ptr<const PowerUpAnalyticsDataBase> PowerUpAnalyticsData;
    std::shared_ptr<const ShopEnteredAnalyticsDataBase> ShopEnteredAnalyticsData;
    std::shared_ptr<const UIInteractionAnalyticsDataBase> UIInteractionAnalyticsData;
    std::shared_ptr<const LogEventAnalyticsDataBase> LogEventAnalyticsData;
    std::shared_ptr<const EconomyAnalyticsDataBase> EconomyAnalyticsData;

    static KvAnalyticsEvent _e;

    static void LevelComplete() { Raise(KvAnalyticsEvents::LevelComplete); }
    static void LevelFailed() { Raise(KvAnalyticsEvents::LevelFailed); }
    static void LevelRestart() { Raise(KvAnalyticsEvents::LevelRestart); }
    static void LevelStart() { Raise(KvAnalyticsEvents::LevelStart); }

    static void PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase> data) {
        _e.PowerUpAnalyticsData = std::move(data);
        Raise(KvAnalyticsEvents::PowerUpUsed);
    }
    static void ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase> data) {
        _e.ShopEnteredAnalyticsData = std::move(data);
        Raise(KvAnalyticsEvents::ShopEntered);
    }
    static void UIInteraction(std::shared_ptr<const UIInteractionAnalyticsDataBase> data) {
        _e.UIInteractionAnalyticsData = std::move(data);
        Raise(KvAnalyticsEvents::UIInteraction);
    }
    static void LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase> data) {
        _e.LogEventAnalyticsData = std::move(data);
        Raise(KvAnalyticsEvents::LogEvent);
    }
    static void EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase> data) {
        _e.EconomyAnalyticsData = std::move(data);
        Raise(KvAnalyticsEvents::EconomyEvent);
    }

private:
    static void Raise(KvAnalyticsEvents kind) {
        _e.Event = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvAnalyticsEvent KvAnalyticsEvent::_e{};
