// Each screen is a short list of player actions; the visit waits for the game between them.
#include "app/ScreenVisit.h"

#include "app/GameReadiness.h"
#include "game/interactive_components/scripts/GameLauncher.h"
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/LivesController.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/interface/SettingsButton.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/seats/GridObject.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "tools/level_solver/PointerDrag.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <utility>

using InteractiveComponents::GameplayController;
using InteractiveComponents::LivesController;
using InteractiveComponents::UIController;

namespace {

// Walks the game to one screen a little per call, as a state machine that keeps its place in _step
// and, within Acting, in _stage. Reached() waits for the boot, returns to the menu when the level
// or the place is wrong, presses Play where the screen lies inside a level, and hands the screens
// that need more to Act(). Act() presses controls found in the live scene and confirms the outcome
// from the shell's state; the results screen also plays its solution through DragNextMove(). Where
// a condition does not hold yet, the call gives false and the next one tests it again.
constexpr std::array<std::pair<std::string_view, ScreenVisit::Screen>, 9> kScreens{{
    {"menu", ScreenVisit::Screen::Menu},
    {"level", ScreenVisit::Screen::Level},
    {"results", ScreenVisit::Screen::Results},
    {"settings", ScreenVisit::Screen::Settings},
    {"out-of-time", ScreenVisit::Screen::OutOfTime},
    {"level-failed", ScreenVisit::Screen::LevelFailed},
    {"give-up", ScreenVisit::Screen::GiveUp},
    {"refill-hearts", ScreenVisit::Screen::RefillHearts},
    {"league", ScreenVisit::Screen::League},
}};

// The live control of type T whose object is on screen (the menu and the level each have some).
template <class T> Engine::Selectable* Visible() {
    // A marker without a Selectable on its own object is passed over, so the first one that has a
    // control wins.
    for (T* marker : Engine::FindObjectsOfType<T>())
        if (auto* control = marker->GetGameObject().template GetComponent<Engine::Selectable>())
            return control;
    return nullptr;
}

// A named control that is on screen.
Engine::Selectable* Named(std::string_view name) {
    for (Engine::Selectable* control : Engine::FindObjectsOfType<Engine::Selectable>())
        if (control->GetGameObject().Name() == name)
            return control;
    return nullptr;
}

// Accepts null so that a lookup can be passed straight in: a control that is not there yet reads
// as a click not made, and the caller tries again on a later frame.
bool Click(Engine::Selectable* control) {
    return control && Engine::Testing::UiDriver::Click(*control);
}

} // namespace

std::vector<std::string_view> ScreenVisit::Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, screen] : kScreens)
        names.push_back(name);
    return names;
}

std::optional<ScreenVisit::Screen> ScreenVisit::Parse(std::string_view name) {
    for (const auto& [n, screen] : kScreens)
        if (n == name)
            return screen;
    return std::nullopt;
}

ScreenVisit::ScreenVisit(Engine::Runtime& runtime, Screen screen, std::optional<int> level)
    : _runtime(runtime), _screen(screen), _level(level) {
    // The menu first shows after level 1 is won; a visit to it goes to a player at level 2 by default.
    if (!_level && (screen == Screen::Menu || screen == Screen::RefillHearts || screen == Screen::League))
        _level = kFirstMenuLevel;
}

// Both states are needed after a reload: the menu must be up and the level state must be back at
// Start.
bool ScreenVisit::InMenuAtLevel() const {
    return GameReadiness::InterfaceReady() && StatesHandler::UiState() == UIStates::MainMenu &&
           StatesHandler::LevelState() == LevelStates::Start;
}

// Changes _step at most once per call, so what a click or a reload sets off has a frame to show
// before the next step reads the state.
bool ScreenVisit::Reached() {
    switch (_step) {
    case Step::Boot: {
        if (!GameReadiness::InterfaceReady())
            return false;
        const bool menuScreen =
            _screen == Screen::Menu || _screen == Screen::RefillHearts || _screen == Screen::League;
        // Without a chosen level the stored progress stands. With level 3 chosen and 5 stored this
        // is true, and 3 is stored before the menu is shown again.
        const bool wrongLevel = _level && *_level != InteractiveComponents::GameLauncher::CurrentLevel();
        const bool inLevel = StatesHandler::UiState() == UIStates::Gameplay;
        if (wrongLevel || (menuScreen && inLevel)) {
            if (_level) {
                InteractiveComponents::GameLauncher::SetCurrentLevel(*_level);
                Engine::Prefs::Save();
            }
            if (auto* ui = Engine::FindObjectOfType<UIController>())
                ui->ShowMainMenu();
            _step = Step::Reload;
            return false;
        }
        // A boot that lands in the gameplay at the right level needs no Play button, so the menu
        // step is skipped.
        _step = inLevel ? Step::Playing : Step::AtMenu;
        return false;
    }
    case Step::Reload:
        if (InMenuAtLevel())
            _step = Step::AtMenu;
        return false;
    case Step::AtMenu:
        if (_screen == Screen::Menu)
            return (_step = Step::Done), true;
        // These two open from the menu itself, so Play must not be pressed for them.
        if (_screen == Screen::RefillHearts || _screen == Screen::League) {
            _step = Step::Acting;
            return false;
        }
        // The step moves on only when the click is taken; until then each call looks for the
        // button afresh.
        if (Click(Visible<PlayButton>()))
            _step = Step::Playing;
        return false;
    case Step::Playing:
        // Play may open a booster's pop-up first: that is what a player sees at this level.
        if (StatesHandler::UiState() == UIStates::MainMenu)
            return false;
        if (_screen == Screen::Level)
            return (_step = Step::Done), true;
        _step = Step::Acting;
        return false;
    case Step::Acting:
        if (Act())
            _step = Step::Done;
        return _step == Step::Done;
    case Step::Done:
        return true;
    }
    return true;
}

bool ScreenVisit::Act() {
    // Read once, before any click below, so a screen opened by this call is normally confirmed by
    // the next one: the click raises _stage, and the later call finds the new state.
    const UIStates ui = StatesHandler::UiState();
    switch (_screen) {
    case Screen::RefillHearts:
        if (_stage == 0) {
            // With every heart left the refill control is off: a player here has lost one.
            Engine::Selectable* open = Named("OpenRefillButton");
            if (open && !open->IsInteractable())
                if (auto* lives = Engine::FindObjectOfType<LivesController>())
                    lives->GiveUpLife();
            // Asked again because giving up a life may have switched the control on; _stage stays
            // 0 until a click lands.
            if (open && open->IsInteractable() && Click(open))
                ++_stage;
        }
        return _stage > 0 && ui == UIStates::HeartRefill;
    case Screen::League:
        if (_stage == 0 && Click(Named("LeagueTab")))
            ++_stage;
        return _stage > 0 && ui == UIStates::TrophyLeague;
    case Screen::Settings:
        // Waits for the plain gameplay state, so the gear is not pressed while the shell reports
        // another state, such as a pop-up's.
        if (_stage == 0 && ui == UIStates::Gameplay && Click(Visible<SettingsButton>()))
            ++_stage;
        return _stage > 0 && ui == UIStates::Settings;
    // The three screens lie on one path: time out, then level failed, then give up. Each visit
    // stops at its own state, and the longer ones press the button that leads on.
    case Screen::OutOfTime:
    case Screen::LevelFailed:
    case Screen::GiveUp:
        if (_stage == 0 && ui == UIStates::Gameplay) {
            // The clock is down to its last half second, as after a long think.
            GameplayController::gameTime = 0.5f;
            if (auto* clock = Engine::FindObjectOfType<GameplayController>())
                clock->StartGameTime();
            ++_stage;
        }
        if (_stage == 1 && ui == UIStates::TimeOut) {
            if (_screen == Screen::OutOfTime)
                return true;
            if (Click(Named("NoThanksButton")))
                ++_stage;
        }
        if (_stage == 2 && ui == UIStates::LevelFailed) {
            if (_screen == Screen::LevelFailed)
                return true;
            if (Click(Named("LeaveButton")))
                ++_stage;
        }
        // Only GiveUp can get to stage 3, since the other two return at their own screens above.
        return _stage == 3 && ui == UIStates::GiveUpLife;
    case Screen::Results:
        // Solved once, at stage 0; _solution and _nextMove then carry the play across the frames
        // that follow.
        if (_stage == 0) {
            // Solved from the record of the level being played, then played with the pointer.
            for (const auto& record : CabinoraLevelDataSo::LoadAll())
                if (record && record->Id() == CabinoraGameController::CurrentLevel())
                    _solution = LevelSolving::LevelSolver::Solve(*record);
            // Giving true ends the visit without the results screen. With false, _stage would stay
            // 0 and the solver would run again on each call.
            if (!_solution.solved) {
                Engine::Log::Error("Visit: the level being played has no solution to win it by");
                return true;
            }
            ++_stage;
        }
        // One drag at most per call, and only in the gameplay state; stage 2 means the last move
        // has been made and the win is awaited.
        if (_stage == 1 && ui == UIStates::Gameplay && DragNextMove())
            ++_stage;
        return _stage == 2 && ui == UIStates::LevelComplete;
    // Reached() finishes these two before Acting, so the cases only complete the switch.
    case Screen::Menu:
    case Screen::Level:
        return true;
    }
    return true;
}

// True once no move is left. With three moves, the first two drags return false and the third
// raises _nextMove to 3 and returns true.
bool ScreenVisit::DragNextMove() {
    if (_nextMove >= _solution.moves.size())
        return true;
    const LevelSolving::BlockMove& move = _solution.moves[_nextMove];
    GridManager* grid = GridManager::Instance();
    // Looked up at drag time, because the earlier moves have changed which block stands on which
    // cell.
    const GridObject* block = grid ? grid->GetGridObjectAt(move.From()) : nullptr;
    // A block waits while a passenger walks to it; the drag waits with it.
    if (!block || block->PauseInteraction() || !KvClickToHold::GetIsEnabled())
        return false;
    (void)LevelSolving::PointerDrag::Along(_runtime, move.path);
    ++_nextMove;
    return _nextMove >= _solution.moves.size();
}
