// LogEventAnalyticsData: a free text line for the analytics. Nothing in the game raises it.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/sdks_and_analytics/LogEventAnalyticsDataBase.h"

class LogEventAnalyticsData : public LogEventAnalyticsDataBase {
public:
    explicit LogEventAnalyticsData(Engine::SharedText log) : log(std::move(log)) {}

    Engine::SharedText log;
};
