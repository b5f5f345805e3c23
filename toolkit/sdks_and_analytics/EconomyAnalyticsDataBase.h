// EconomyAnalyticsDataBase: the marker base of the EconomyAnalyticsData record, so a back end may take
// another concrete record of the same kind.
#pragma once

class EconomyAnalyticsDataBase {
public:
    virtual ~EconomyAnalyticsDataBase() = default;

protected:
    EconomyAnalyticsDataBase() = default;
    EconomyAnalyticsDataBase(const EconomyAnalyticsDataBase&) = default;
    EconomyAnalyticsDataBase& operator=(const EconomyAnalyticsDataBase&) = default;
};
