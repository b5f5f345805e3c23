// LevelHandler: the gameplay scene's level flow. It runs one level from its choice to its end and
// announces the outcome through the two static callbacks; the passenger counters are static too, so the
// queue can read them without a reference to the scene's handler.
#pragma once

#include "engine/core/Behaviour.h"
#include "Sdks & Analytics/KvAnalyticsLevelCallbacks.h"
#include "engine/core/Event.h"

class LevelHandler : public Engine::Behaviour {
public:
    // Fired once when the level is won. The toolkit's analytics back ends hear the same list.
    static inline Engine::Action& OnLevelComplete = KvAnalyticsLevelCallbacks::OnLevelComplete;
    // Fired when the level is lost on the clock or given up.
    static inline Engine::Action& OnLevelFailed = KvAnalyticsLevelCallbacks::OnLevelFailed;

    // Editor-set: always build testingLevel.
    bool isTesting = false;
    int testingLevel = 1;

    // Passengers of the current level, and those seated so far.
    [[nodiscard]] static int TotalPassengers() { return _totalPassengers; }
    static void SetTotalPassengers(int value) { _totalPassengers = value; }
    [[nodiscard]] static int PassengersOnSeat() { return _passengersOnSeat; }
    static void SetPassengersOnSeat(int value) { _passengersOnSeat = value; }

private:
    static inline int _totalPassengers = 0;
    static inline int _passengersOnSeat = 0;
};
