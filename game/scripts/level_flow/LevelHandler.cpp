// The level flow: choice, set-up, start, seated passengers, and the two ends of a level.
#include "game/scripts/level_flow/LevelHandler.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameLauncher.h"
#include "game/scripts/dressing/AirplaneHolderEvent.h"
#include "game/scripts/dressing/TutorialHandEvent.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/grid/GridSpawnHandlerEvent.h"
#include "game/scripts/interface/GiveUpButton.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/scripts/level_flow/UiControllerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

namespace {

// Returns a borrowed pointer: the shared pointer in the list keeps the record alive, so the result
// must not outlive that list entry.
const CabinoraLevelDataSo* FindLevel(const LevelHandler::Levels& levels, int id) {
    for (const auto& level : levels)
        if (level && level->Id() == id)
            return level.get();
    return nullptr;
}

// The booster bar's controller, when the shell has one; the level flow never makes one itself.
InteractiveComponents::BoosterController* Boosters() {
    return Engine::FindObjectOfType<InteractiveComponents::BoosterController>();
}

// Distinct ids in ascending order.
std::vector<int> ExistingIds(const LevelHandler::Levels& levels) {
    std::vector<int> ids;
    for (const auto& level : levels)
        if (level)
            ids.push_back(level->Id());
    // std::unique removes only neighbouring duplicates, so the sort has to come first: 7, 3, 7
    // becomes 3, 7, 7 and then 3, 7. ResolveLevelId also needs this order for its binary search.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace

void LevelHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GameplayControllerEvent>(this);
    RegisterEvent::KvEventStartListening<LevelHandlerEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void LevelHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GameplayControllerEvent>(this);
    RegisterEvent::KvEventStopListening<LevelHandlerEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

// Runs the choice in three steps: ChooseLevel names the wanted level, ResolveLevelId maps it to a
// record that exists, and LoadLevel builds that one.
void LevelHandler::Start() {
    CabinoraGameController* controller = CabinoraGameController::Instance();
    // Gives the reference below something lasting to bind to when there is no controller. The
    // empty list then leads to the error exit instead of a null access.
    static const Levels noLevels;
    const Levels& levels = controller ? controller->LevelsData() : noLevels;

    const int wanted = ChooseLevel(levels);
    const std::optional<int> id = ResolveLevelId(wanted, levels);
    if (!id) {
        Engine::Log::Error(
            Engine::Format("LevelHandler: no level records are loaded; level {0} cannot be built", wanted),
            this);
        return;
    }
    if (*id != wanted)
        Engine::Log::Error(
            Engine::Format("LevelHandler: no level record has id {0}; building level {1} instead", wanted,
                           *id),
            this);
    // Stores the resolved id, not the wanted one, because ChooseLevel reads it back when a failed
    // replay is tried again.
    CabinoraGameController::SetCurrentLevel(*id);

    if (!LoadLevel(*id))
        return;
    // The first level teaches the drag, so it starts without the menu's Play.
    if (CabinoraGameController::CurrentLevelNumber() <= 1) {
        PassengerQueueManagerEvent::PerformFirstPersonAction();
        StatesHandlerEvent::SetLevelState(LevelStates::Progress);
    }
}

// With limits 30 and 50 and a stored level of 73, attempt 1 draws an id from 30 to 49, while
// attempt 2 returns the stored id of the level built before, so a retry faces the same level. A
// stored level of exactly 50 is not above the limit and is returned as it is.
int LevelHandler::ChooseLevel(const Levels& levels) const {
    int n = CabinoraGameController::CurrentLevelNumber();
    const CabinoraGameController* controller = CabinoraGameController::Instance();
    // Without a controller these fallbacks equal the controller's own default limits.
    const int maxLevel = controller ? controller->MaxLevel() : 50;
    const int minLevel = controller ? controller->MinLevel() : 30;
    if (n > maxLevel) {
        if (CabinoraGameController::LevelAttempt() == 1) {
            if (std::optional<int> drawn = DrawReplayLevel(levels, minLevel, maxLevel)) {
                n = *drawn;
            } else {
                Engine::Log::Error(Engine::Format("LevelHandler: no level record has an id in [{0}, {1}) to "
                                                  "replay; drawing from the range itself",
                                                  minLevel, maxLevel),
                                   this);
                // This number may have no record; Start still passes it through ResolveLevelId.
                n = Engine::Random::Range(minLevel, maxLevel);
            }
        } else {
            n = CabinoraGameController::CurrentLevel();
        }
    }
    // Comes last so that the testing level overrides whatever was chosen above, replay draws
    // included.
    if (isTesting)
        n = testingLevel;
    return n;
}

std::optional<int> LevelHandler::ResolveLevelId(int wanted, const Levels& levels) {
    const std::vector<int> ids = ExistingIds(levels);
    if (ids.empty())
        return std::nullopt;
    // Finds the first id greater than wanted, so the one before it is the highest id not above
    // wanted. With ids 1, 2, 5, wanted 4 stops at 5 and gives 2, and wanted 5 stops at the end and
    // gives 5. Wanted 0 stops at the first id, which has nothing before it, so 1 is returned.
    const auto above = std::upper_bound(ids.begin(), ids.end(), wanted);
    if (above == ids.begin())
        return ids.front();
    return *(above - 1);
}

std::optional<int> LevelHandler::DrawReplayLevel(const Levels& levels, int minLevel, int maxLevel) {
    std::vector<int> ids = ExistingIds(levels);
    std::erase_if(ids, [&](int id) { return id < minLevel || id >= maxLevel; });
    if (ids.empty())
        return std::nullopt;
    // The index relies on Range leaving out its upper bound, and the empty check above guarantees
    // at least one choice.
    return ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))];
}

// Looks for the exact id only; substituting a neighbouring id is done earlier, in Start. The
// counters are static and would otherwise carry over from the level before.
bool LevelHandler::LoadLevel(int levelNumber) {
    CabinoraGameController::ResetAllPowerUpsCount();
    StatesHandlerEvent::SetLevelState(LevelStates::Load);
    const CabinoraGameController* controller = CabinoraGameController::Instance();
    const CabinoraLevelDataSo* level =
        controller ? FindLevel(controller->LevelsData(), levelNumber) : nullptr;
    if (!level) {
        Engine::Log::Error(
            Engine::Format("LevelHandler: no level record has id {0}; nothing is built", levelNumber), this);
        return false;
    }
    SetupLevel(*level);
    return true;
}

void LevelHandler::SetupLevel(const CabinoraLevelDataSo& levelData) {
    const LevelInfo& info = levelData.LevelInfo();

    if (InteractiveComponents::BoosterController* boosters = Boosters())
        boosters->SetBoosters();
    // The grid gets its size before the cells below are spawned into it.
    if (GridManager* grid = GridManager::Instance())
        grid->SetupGrid(info.GridData.Rows, info.GridData.Columns);
    else
        Engine::Log::Error("LevelHandler: the scene has no GridManager; the cabin is not sized", this);
    for (const GridCellData& cell : info.GridData.CellsData)
        GridSpawnHandlerEvent::Spawn(cell);

    int time = info.levelTimeInSeconds;
    const CabinoraGameController* controller = CabinoraGameController::Instance();
    // The threshold uses the stored level, not the record's id, so a replay of record 30 at stored
    // level 60 gets the extra time too. A record of 120 seconds gives 120 at stored level 20 and
    // 150 at level 21.
    if (controller && controller->GameEconomy() == GameEconomy::AdsDriven &&
        CabinoraGameController::CurrentLevelNumber() >= ExtraTimeFromLevel)
        time += ExtraTimeSeconds;
    GameplayControllerEvent::SetTime(time);

    // The queue narrows the total to the passengers it could place (a record it has no tile or no
    // template for is left out), so that a level short of some passengers can still be completed.
    _totalPassengers = static_cast<int>(info.Passengers.size());
    // Both counters are static and outlive the scene's handler, so they are set afresh for each
    // level. They must be set before SetupQueue, or the total narrowed there would be overwritten.
    _passengersOnSeat = 0;
    PassengerQueueManagerEvent::SetupQueue(info.Passengers);
    // Tested after the queue is set up, so it also catches a level whose passengers were all left
    // out.
    if (_totalPassengers == 0)
        Engine::Log::Error(
            Engine::Format("LevelHandler: level {0} has no passengers; it can never be completed", info.Id),
            this);

    if (InteractiveComponents::GameLauncher::CurrentLevel() == 1)
        TutorialHandEvent::EnableHand(true);

    if (info.AeroplaneType == AeroplaneType::PartyPlane)
        AirplaneHolderEvent::EnablePartyPlane();
    else if (info.AeroplaneType == AeroplaneType::NormalPlane)
        AirplaneHolderEvent::EnableNormalPlane();

    StatesHandlerEvent::SetLevelState(LevelStates::Start);
    InteractiveComponents::BoosterController::SetCanUseBooster(true);
}

// With three passengers, the first two calls let the next one act; the third makes the count 3,
// which is no longer below the total, and the level completes.
void LevelHandler::AddPassengerOnSeat() {
    ++_passengersOnSeat;
    if (_passengersOnSeat < _totalPassengers)
        PassengerQueueManagerEvent::PerformFirstPersonAction();
    else
        LevelComplete();
}

void LevelHandler::LevelComplete() {
    if (StatesHandler::LevelState() == LevelStates::End)
        return;
    // End is set before anyone is told, so a listener that calls back into LevelComplete or
    // LevelFailed stops at the guard.
    StatesHandlerEvent::SetLevelState(LevelStates::End);
    OnLevelComplete.Invoke();
    GameplayControllerEvent::LevelComplete();
    // Back to 1 makes ChooseLevel draw a new replay next time. It is reset after the callbacks, so
    // listeners can still read how many attempts the win took.
    CabinoraGameController::SetLevelAttempt(1);
}

void LevelHandler::LevelFailed() {
    if (StatesHandler::LevelState() == LevelStates::End)
        return;
    StatesHandlerEvent::SetLevelState(LevelStates::End);
    GameplayControllerEvent::LevelFailed(true);
    OnLevelFailed.Invoke();
    // A count above 1 is what makes ChooseLevel repeat the same replay level instead of drawing
    // another.
    CabinoraGameController::SetLevelAttempt(CabinoraGameController::LevelAttempt() + 1);
}

void LevelHandler::OnKvEvent(GameplayControllerEvent) {}

void LevelHandler::OnKvEvent(LevelHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case LevelHandlerEvents::AddPassengerOnSeat:
        AddPassengerOnSeat();
        break;
    }
}

void LevelHandler::OnKvEvent(KvUIButtonEvent kvEvent) {
    // Get can return null, in which case there is no button to classify.
    KvUIButton* button = kvEvent.ButtonType.Get();
    if (!button)
        return;
    // The button's runtime type decides, so subclasses of PlayButton and GiveUpButton count as
    // well, and other buttons are ignored.
    if (dynamic_cast<PlayButton*>(button))
        OnPlay();
    else if (dynamic_cast<GiveUpButton*>(button))
        OnGiveUp();
}

// Does by hand what Start does for the first level: lets the first passenger act and moves the
// level to Progress, which the controller requires before it turns the inputs on.
void LevelHandler::OnPlay() {
    Engine::Log::Info(PlayButtonLine, this);
    UiControllerEvent::ShowGameplay();
    PassengerQueueManagerEvent::PerformFirstPersonAction();
    StatesHandlerEvent::SetLevelState(LevelStates::Progress);
    if (InteractiveComponents::BoosterController* boosters = Boosters())
        boosters->NewBoosterUnlock();
    KvAnalyticsEvent::LevelStart();
}

void LevelHandler::OnGiveUp() {
    // A level that has already been won or lost cannot be given up, so the failure callback does
    // not fire a second time.
    if (StatesHandler::LevelState() == LevelStates::End)
        return;
    StatesHandlerEvent::SetLevelState(LevelStates::End);
    OnLevelFailed.Invoke();
}
