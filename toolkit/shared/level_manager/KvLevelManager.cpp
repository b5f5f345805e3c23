/*
 * Moves a level through its states with timed routines: Start and Load while loading, Progress
 * once play begins, End when a result is declared. The load routine either continues straight into
 * StartLevelRoutine or leaves the home screen waiting for a button event. LevelComplete,
 * LevelFailed and LevelDraw all pass through EndLevel, and once the state is End, further results
 * and play requests are ignored until a new load resets it.
 */
#include "toolkit/shared/level_manager/KvLevelManager.h"

#include "engine/core/Log.h"
#include "engine/util/Numbers.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelStateEvent.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/shared/ui_managers/KvGameplayUIManager.h"
#include "toolkit/shared/ui_managers/KvHomeButton.h"
#include "toolkit/shared/ui_managers/KvNextButton.h"
#include "toolkit/shared/ui_managers/KvPlayButton.h"
#include "toolkit/shared/ui_managers/KvRestartButton.h"
#include "toolkit/shared/ui_managers/KvUIManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionUIEvent.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManagerEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <typeinfo>

using Korvane::Tools::Events::RegisterEvent;

void KvLevelManager::Awake() {
    KvSingleton::Awake();
    _levelAttempt = 1;
}

void KvLevelManager::Start() {
    KvSingleton::Start();
    StartRoutine(LoadLevelRoutine({}));
}

void KvLevelManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvLevelManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvLevelManager::LoadLevel(std::function<void()> callback) {
    StartRoutine(LoadLevelRoutine(std::move(callback)));
}

void KvLevelManager::SetLevelState(KvLevelState state) {
    // Stored before the event goes out, so a listener that calls back here already meets the new
    // state: LevelComplete called from an End listener returns at once.
    _levelState = state;
    KvLevelStateEvent::Trigger(state);
}

Engine::Routine KvLevelManager::LoadLevelRoutine(std::function<void()> callback) {
    // The load and start routines work without a KvUIManager: a scene may have no fade or menu.
    if (KvUIManager* ui = KvUIManager::Instance())
        ui->FadeIn(true);
    SetLevelState(KvLevelState::Start);
    co_await KvUtilities::GetWaitForSeconds(levelLoadDelay);
    SetLevelState(KvLevelState::Load);
    if (KvUIManager* ui = KvUIManager::Instance())
        ui->FadeOut(false);
    if (callback)
        callback();
    // A request for character selection also holds the load at the home screen, as does a false
    // answer from ForceHomeScreenFilter.
    if (_forceOpenCharacterSelection || !ForceHomeScreenFilter())
        _forceHomeScreen = true;
    // Comes after the forcing above so that it wins: it clears the force flag and sets the other
    // two conditions of the test below, so the level starts without waiting for Play.
    if (directGameplay) {
        _forceHomeScreen = false;
        _homeScreenShown = true;
        nonRepeatableHomeScreen = true;
    }
    // Otherwise the home screen, as the scene shows it, waits for Play.
    if (nonRepeatableHomeScreen && !_forceHomeScreen && _homeScreenShown)
        co_await StartLevelRoutine();
    if (_forceOpenCharacterSelection)
        KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    // Cleared only after their last use, so a forced stop applies to one load; clearing earlier
    // would drop the request before it is tested.
    _restartTriggered = false;
    _forceOpenCharacterSelection = false;
    _forceHomeScreen = false;
}

Engine::Routine KvLevelManager::StartLevelRoutine() {
    if (_showVersusScreen) {
        if (KvUIManager* ui = KvUIManager::Instance()) {
            ui->FadeIn(true);
            ui->FadeOut(false);
        }
        KvVersusScreenManagerEvent::EnableVsScreen();
        co_await KvUtilities::GetWaitForSeconds(versusScreenShowTime);
        if (KvUIManager* ui = KvUIManager::Instance())
            ui->FadeIn(false);
        // Gives the fade half a second before the versus screen is switched off. With a
        // versusScreenShowTime of 2, Progress comes after 2.5 seconds of waiting.
        co_await KvUtilities::GetWaitForSeconds(0.5f);
        KvVersusScreenManagerEvent::DisableVsScreen();
        if (KvUIManager* ui = KvUIManager::Instance())
            ui->FadeOut(false);
    }
    if (KvUIManager* ui = KvUIManager::Instance())
        ui->EnableMainMenu(false);
    SetLevelState(KvLevelState::Progress);
    // LoadLevelRoutine awaits this routine, so its remaining steps run a frame or more after the
    // Progress event.
    co_await Engine::NextFrame();
}

void KvLevelManager::OnKvEvent(KvUIButtonEvent kvEvent) {
    KvUIButton* button = kvEvent.ButtonType.Get();
    if (!button)
        return;
    // Confirming a character closes its panel and plays; the class is matched exactly, so another
    // character button never starts the level.
    if (typeid(*button) == typeid(KvSelectCharacterButton)) {
        // StartPlay makes the same check, but without this one the selection panel would be closed
        // although no play follows.
        if (_levelState == KvLevelState::End)
            return;
        KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
        StartPlay();
    } else if (dynamic_cast<KvPlayButton*>(button)) {
        StartPlay();
    } else if (dynamic_cast<KvNextButton*>(button)) {
        FadeInForButton();
        _levelAttempt = 1;
    } else if (dynamic_cast<KvRestartButton*>(button) || dynamic_cast<KvHomeButton*>(button)) {
        // The result panels change the scene; the fade covers the change.
        FadeInForButton();
    }
}

void KvLevelManager::StartPlay() {
    if (_levelState == KvLevelState::End)
        return;
    // Lets later loads go straight to play when nothing forces the home screen.
    if (nonRepeatableHomeScreen)
        _homeScreenShown = true;
    StartRoutine(StartLevelRoutine());
}

void KvLevelManager::FadeInForButton() {
    KvUIManager* ui = KvUIManager::Instance();
    if (!ui) {
        Engine::Log::Error("KvLevelManager needs a KvUIManager in the scene to fade for its buttons", this);
        return;
    }
    ui->FadeIn(false);
}

KvGameplayUIManager* KvLevelManager::ResultPanels() {
    KvGameplayUIManager* panels = KvGameplayUIManager::Instance();
    if (!panels)
        Engine::Log::Error("KvLevelManager needs a KvGameplayUIManager in the scene to open a result panel",
                           this);
    return panels;
}

void KvLevelManager::LevelComplete() {
    EndLevel(&KvLevelManager::LevelCompleteRoutine, onLevelComplete);
}

void KvLevelManager::LevelFailed() {
    EndLevel(&KvLevelManager::LevelFailedRoutine, onLevelFailed);
}

void KvLevelManager::LevelDraw() {
    EndLevel(&KvLevelManager::LevelDrawRoutine, onLevelDraw);
}

void KvLevelManager::EndLevel(Engine::Routine (KvLevelManager::*routine)(), const Engine::Action& callback) {
    if (_levelState == KvLevelState::End)
        return;
    // The state changes first, so the first result wins: a LevelFailed during the delay of a
    // LevelComplete does nothing. The callback is invoked without waiting for the routine's delay.
    SetLevelState(KvLevelState::End);
    StartRoutine((this->*routine)());
    callback.Invoke();
}

Engine::Routine KvLevelManager::LevelCompleteRoutine() {
    co_await KvUtilities::GetWaitForSeconds(levelCompleteDelay);
    // The win and the points are recorded before the panel lookup, so they count even in a scene
    // without result panels.
    KvGameManager::SetWinCount(Engine::Numbers::SaturatingAdd(KvGameManager::WinCount(), 1));
    KvGameManager::AddPoints(_pointsOnLevelCompletion);
    (void)KvGameManager::Instance();
    if (KvGameplayUIManager* panels = ResultPanels())
        panels->EnableLevelComplete(true);
}

Engine::Routine KvLevelManager::LevelFailedRoutine() {
    co_await KvUtilities::GetWaitForSeconds(levelFailedDelay);
    if (KvGameplayUIManager* panels = ResultPanels())
        panels->EnableLevelFailed(true);
    // Raised after the panel call, so a first failure opens the panel with attempt 1 still stored.
    // Failures and draws add up, 1, 2, 3, until the Next button sets 1 again.
    _levelAttempt = Engine::Numbers::SaturatingAdd(_levelAttempt, 1);
}

Engine::Routine KvLevelManager::LevelDrawRoutine() {
    co_await KvUtilities::GetWaitForSeconds(levelFailedDelay);
    if (KvGameplayUIManager* panels = ResultPanels())
        panels->EnableLevelDraw(true);
    _levelAttempt = Engine::Numbers::SaturatingAdd(_levelAttempt, 1);
}
