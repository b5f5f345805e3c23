// PowerUpAnalyticsDataBase: the marker base of the PowerUpAnalyticsData record, so a back end may take
// another concrete record of the same kind.
#pragma once

class PowerUpAnalyticsDataBase {
public:
    virtual ~PowerUpAnalyticsDataBase() = default;

protected:
    PowerUpAnalyticsDataBase() = default;
    PowerUpAnalyticsDataBase(const PowerUpAnalyticsDataBase&) = default;
    PowerUpAnalyticsDataBase& operator=(const PowerUpAnalyticsDataBase&) = default;
};
