// UIInteractionAnalyticsData: the player acted on a screen or panel.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsDataBase.h"

class UIInteractionAnalyticsData : public UIInteractionAnalyticsDataBase {
public:
    UIInteractionAnalyticsData(Engine::SharedText uiAction, Engine::SharedText uiName)
        : uiAction(std::move(uiAction)), uiName(std::move(uiName)) {}

    Engine::SharedText uiAction;
    Engine::SharedText uiName;
};
