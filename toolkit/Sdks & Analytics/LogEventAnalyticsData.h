// LogEventAnalyticsData: a free text line for the analytics. Nothing in the game raises it.
#pragma once

#include "Sdks & Analytics/LogEventAnalyticsDataBase.h"
#include "engine/core/SharedText.h"

class LogEventAnalyticsData : public LogEventAnalyticsDataBase {
public:
    explicit LogEventAnalyticsData(Engine::SharedText log) : log(std::move(log)) {}

    Engine::SharedText log;
};
