// PowerUpAnalyticsData: a booster was used.
#pragma once

#include "Sdks & Analytics/PowerUpAnalyticsDataBase.h"
#include "engine/core/SharedText.h"

// Carries one booster use as plain data: the constructor moves the name in and copies both numbers
// without range checks, so the caller answers for them.
class PowerUpAnalyticsData : public PowerUpAnalyticsDataBase {
public:
    PowerUpAnalyticsData(Engine::SharedText powerUpName, int levelNumber, int numberOfTimesUsed)
        : powerUpName(std::move(powerUpName)), levelNumber(levelNumber),
          numberOfTimesUsed(numberOfTimesUsed) {}

    Engine::SharedText powerUpName;
    int levelNumber = 0;
    int numberOfTimesUsed = 0;
};
