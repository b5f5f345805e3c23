// LogEventAnalyticsDataBase: the marker base of the LogEventAnalyticsData record, so a back end may take
// another concrete record of the same kind.
#pragma once

class LogEventAnalyticsDataBase {
public:
    virtual ~LogEventAnalyticsDataBase() = default;

protected:
    LogEventAnalyticsDataBase() = default;
    LogEventAnalyticsDataBase(const LogEventAnalyticsDataBase&) = default;
    LogEventAnalyticsDataBase& operator=(const LogEventAnalyticsDataBase&) = default;
};
