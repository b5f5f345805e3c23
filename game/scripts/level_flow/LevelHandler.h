// LevelHandler: the gameplay scene's level flow. It runs one level from its choice to its end and
// announces the outcome through the two static callbacks; the passenger counters are static too, so the
// queue can read them without a reference to the scene's handler.
//
// The choice only ever lands on a level that has a record: a replay is drawn among the ids that exist,
// and an id without a record (a gap in the designed levels, a stale "ActualLevel", a testing level that
// was never made) is replaced by the highest existing id below it, or the lowest id when none lies
// below, with an error naming both. The id actually built is what "ActualLevel" stores.
#pragma once

#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_flow/LevelHandlerEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsLevelCallbacks.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class LevelHandler : public Engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<GameplayControllerEvent>,
                     public Korvane::Tools::Events::IKvEventListener<LevelHandlerEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    using Levels = std::vector<std::shared_ptr<CabinoraLevelDataSo>>;

    static constexpr std::string_view PlayButtonLine = "Called Play Button";
    // In the ads-driven economy levels from this stored level on get extra seconds on the clock.
    static constexpr int ExtraTimeFromLevel = 21;
    static constexpr int ExtraTimeSeconds = 30;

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

    // Builds the first record whose id is levelNumber; with none, logs an error and builds nothing, so
    // the level state stays Load. True when a level was built.
    bool LoadLevel(int levelNumber);
    void SetupLevel(const CabinoraLevelDataSo& levelData);
    // Counts a seated passenger; the last one completes the level, any other lets the next one act.
    void AddPassengerOnSeat();

    // Each runs at most once per level: both do nothing once the level state is End.
    static void LevelComplete();
    static void LevelFailed();

    // The level number the stored progress asks for (before it is matched against the records): the
    // stored level, a replay above the designed levels, or the testing level.
    [[nodiscard]] int ChooseLevel(const Levels& levels) const;
    // A record's id for the wanted one: itself when it has a record, else the highest id below it,
    // else the lowest id. None when there are no records.
    [[nodiscard]] static std::optional<int> ResolveLevelId(int wanted, const Levels& levels);
    // A random id among the records with an id in [minLevel, maxLevel), each distinct id equally likely.
    // None when no record lies in that range.
    [[nodiscard]] static std::optional<int> DrawReplayLevel(const Levels& levels, int minLevel, int maxLevel);

    void OnKvEvent(GameplayControllerEvent kvEvent) override;
    void OnKvEvent(LevelHandlerEvent kvEvent) override;
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlay();
    void OnGiveUp();

    static inline int _totalPassengers = 0;
    static inline int _passengersOnSeat = 0;
};
