// UIInteractionAnalyticsDataBase: the marker base of the UIInteractionAnalyticsData record, so a back end may
// take another concrete record of the same kind.
#pragma once

class UIInteractionAnalyticsDataBase {
public:
    virtual ~UIInteractionAnalyticsDataBase() = default;

protected:
    UIInteractionAnalyticsDataBase() = default;
    UIInteractionAnalyticsDataBase(const UIInteractionAnalyticsDataBase&) = default;
    UIInteractionAnalyticsDataBase& operator=(const UIInteractionAnalyticsDataBase&) = default;
};
