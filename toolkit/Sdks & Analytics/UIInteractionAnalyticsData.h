// UIInteractionAnalyticsData: the player acted on a screen or panel.
#pragma once

#include "Sdks & Analytics/UIInteractionAnalyticsDataBase.h"
#include "engine/core/SharedText.h"

class UIInteractionAnalyticsData : public UIInteractionAnalyticsDataBase {
public:
    UIInteractionAnalyticsData(Engine::SharedText uiAction, Engine::SharedText uiName)
        : uiAction(std::move(uiAction)), uiName(std::move(uiName)) {}

    Engine::SharedText uiAction;
    Engine::SharedText uiName;
};
