// ShopEnteredAnalyticsDataBase: the marker base of the ShopEnteredAnalyticsData record, so a back end may
// take another concrete record of the same kind.
#pragma once

class ShopEnteredAnalyticsDataBase {
public:
    virtual ~ShopEnteredAnalyticsDataBase() = default;

protected:
    ShopEnteredAnalyticsDataBase() = default;
    ShopEnteredAnalyticsDataBase(const ShopEnteredAnalyticsDataBase&) = default;
    ShopEnteredAnalyticsDataBase& operator=(const ShopEnteredAnalyticsDataBase&) = default;
};
