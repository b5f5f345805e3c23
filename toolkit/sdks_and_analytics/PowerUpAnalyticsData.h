// PowerUpAnalyticsData: a booster was used.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/sdks_and_analytics/PowerUpAnalyticsDataBase.h"

// Holds the booster's name, the level and the use count as one record, passed on through its base
// class and cast back by the back end that sends it.
class PowerUpAnalyticsData : public PowerUpAnalyticsDataBase {
public:
    // The level comes before the count; both are ints, so swapped arguments still compile.
    PowerUpAnalyticsData(Engine::SharedText powerUpName, int levelNumber, int numberOfTimesUsed)
        : powerUpName(std::move(powerUpName)), levelNumber(levelNumber),
          numberOfTimesUsed(numberOfTimesUsed) {}

    Engine::SharedText powerUpName;
    int levelNumber = 0;
    int numberOfTimesUsed = 0;
};
