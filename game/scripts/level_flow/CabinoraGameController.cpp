/*
 * Routes two kinds of bus event and the state-change callback into one controller object. Requests
 * reach OnKvEvent, which dispatches them to the matching method, while each state change runs
 * CheckControls, which ends in RestoreControls or DisableControls. Those two share three flags:
 * controlsDisabled tells whether a save is pending, and the two _last flags hold what was saved.
 * The save must happen before the inputs go off, and a restore counts only after a switch-off.
 * Level progress is not kept in the object but read from and written to the preferences on each
 * call.
 */
#include "game/scripts/level_flow/CabinoraGameController.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelectEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/util/EnumNames.h"

#include <stdexcept>

using Korvane::Tools::Events::RegisterEvent;
using Prefs = CabinoraGameConstants::Prefs;

void CabinoraGameController::Awake() {
    KvPersistentSingleton::Awake();
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    Engine::Application::SetSleepTimeout(static_cast<int>(Engine::SleepTimeout::NeverSleep));
    // The loader reports each faulty entry itself, naming the file and the field.
    levelsData = CabinoraLevelDataSo::LoadAll(levelsDataPath);
}

// Pairs with OnDisable: each listener added here is removed there, so repeated enabling does not
// leave a second registration behind.
void CabinoraGameController::OnEnable() {
    RegisterEvent::KvEventStartListening<CabinoraGameControllerEvent>(this);
    RegisterEvent::KvEventStartListening<KvFirebaseRemoteEvent<CabinoraGameData>>(this);
    StatesHandler::OnStateChange.Add(this, &CabinoraGameController::CheckControls);
}

void CabinoraGameController::OnDisable() {
    RegisterEvent::KvEventStopListening<CabinoraGameControllerEvent>(this);
    RegisterEvent::KvEventStopListening<KvFirebaseRemoteEvent<CabinoraGameData>>(this);
    StatesHandler::OnStateChange.Remove(this, &CabinoraGameController::CheckControls);
}

void CabinoraGameController::SetGameEconomy(::GameEconomy ge) {
    // Stored before the event fires, so a subscriber that reads GameEconomy() during the call
    // already gets the new mode.
    _gameEconomy = ge;
    OnGameEconomySet.Invoke(ge);
}

void CabinoraGameController::ResetAllPowerUpsCount() {
    ResetFreezePowerUpUsed();
    ResetJumpPowerUpUsed();
    ResetExpandPowerUpUsed();
}

int CabinoraGameController::CurrentLevelNumber() {
    return Engine::Prefs::GetInt(Prefs::CurrentLevelNumber, 0);
}
void CabinoraGameController::SetCurrentLevelNumber(int value) {
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, value);
}
int CabinoraGameController::CurrentLevel() {
    return Engine::Prefs::GetInt(Prefs::CurrentLevel, 0);
}
void CabinoraGameController::SetCurrentLevel(int value) {
    Engine::Prefs::SetInt(Prefs::CurrentLevel, value);
}
int CabinoraGameController::LevelAttempt() {
    // The default of 1 matters to LevelHandler::ChooseLevel, which takes exactly 1 as the sign
    // that a fresh replay level may be drawn.
    return Engine::Prefs::GetInt(Prefs::LevelAttempt, 1);
}
void CabinoraGameController::SetLevelAttempt(int value) {
    Engine::Prefs::SetInt(Prefs::LevelAttempt, value);
}
void CabinoraGameController::ResetLevelAttempts() {
    SetLevelAttempt(1);
}
void CabinoraGameController::AddLevelAttempt() {
    // With nothing stored the read gives 1, so the first call writes 2.
    SetLevelAttempt(LevelAttempt() + 1);
}

bool CabinoraGameController::IsPartyPlaneLevel(int levelNumber) const {
    // The limit is tested against the stored progress, not against the levelNumber argument. With
    // maxLevels at 50 and a stored level of 51, even a party-plane record with id 12 answers
    // false.
    if (CurrentLevelNumber() > maxLevels)
        return false;
    for (const auto& level : levelsData) {
        // Records can be null, so the pointer is tested first. The first record with the id
        // decides, and later duplicates are not looked at.
        if (level && level->Id() == levelNumber)
            return level->AeroplaneType() == ::AeroplaneType::PartyPlane;
    }
    return false;
}

bool CabinoraGameController::IsPartyLevel(int levelNumber) {
    // The shared record keeps the callback after the raise, so it must not point into this frame.
    auto answer = std::make_shared<bool>(false);
    // The lambda copies the shared pointer, so the bool lives as long as the stored callback does.
    // The controller calls back before the raise returns, which is why the result can be read on
    // the next line.
    CabinoraGameControllerEvent::IsPartyPlaneLevel(levelNumber, [answer](bool value) { *answer = value; });
    return *answer;
}

void CabinoraGameController::GamePause(bool state) {
    OnGamePause.Invoke(state);
    Engine::Time::SetTimeScale(state ? 0.0f : 1.0f);
}

void CabinoraGameController::CheckControls() {
    // All three states must agree. A pop-up that changes only the UI state is enough to turn the
    // inputs off, although the level is still in Progress.
    const bool levelRunning = StatesHandler::SceneState() == SceneStates::Gameplay &&
                              StatesHandler::LevelState() == LevelStates::Progress &&
                              StatesHandler::UiState() == UIStates::Gameplay;
    if (levelRunning)
        RestoreControls();
    else
        DisableControls();
}

void CabinoraGameController::DisableControls() {
    // Only the first switch-off saves: a second pop-up must not overwrite the flags with "off".
    if (controlsDisabled)
        return;
    controlsDisabled = true;
    // Must run before the two events below, because it reads the live input flags and they would
    // already be off afterwards.
    SaveControlsStates();
    // A block being dragged is put down by the seat blocks' own forced release.
    KvClickToHoldEvent::EnableClickToHold(false);
    KvClickToSelectEvent::EnableClickToSelect(false);
}

// Brings back the saved mode. Saved hold on and select off gives hold on, select off; saved hold
// off and select on gives tap mode again; both off falls back to hold on, select off.
void CabinoraGameController::RestoreControls() {
    // CheckControls calls this on each state change that finds the level running, so without a
    // preceding switch-off it must leave the current mode alone.
    if (!controlsDisabled)
        return;
    controlsDisabled = false;
    // CheckControls gets here only in Progress; the test matters for a RestoreControls request
    // from the bus, which can come in any level state.
    if (StatesHandler::LevelState() != LevelStates::Progress)
        return;
    if (_lastClickToHoldControlState) {
        KvClickToHoldEvent::EnableClickToHold(true);
    } else if (_lastClickToSelectControlState) {
        KvClickToHoldEvent::EnableClickToHold(false);
    } else {
        // The fallback is written into the saved flag too, so the record agrees with the mode
        // being switched on.
        _lastClickToHoldControlState = true;
        KvClickToHoldEvent::EnableClickToHold(true);
    }
    KvClickToSelectEvent::EnableClickToSelect(_lastClickToSelectControlState);
}

void CabinoraGameController::SaveControlsStates() {
    _lastClickToSelectControlState = KvClickToSelect::GetIsEnabled();
    _lastClickToHoldControlState = KvClickToHold::GetIsEnabled();
}

void CabinoraGameController::EnableClickToHoldControls() {
    if (StatesHandler::LevelState() != LevelStates::Progress)
        return;
    KvClickToSelectEvent::EnableClickToSelect(false);
    KvClickToHoldEvent::EnableClickToHold(true);
    // Saved after the switches, so that the saved pair describes the new mode.
    SaveControlsStates();
}

void CabinoraGameController::EnableClickToSelectControls() {
    if (StatesHandler::LevelState() != LevelStates::Progress)
        return;
    KvClickToSelectEvent::EnableClickToSelect(true);
    KvClickToHoldEvent::EnableClickToHold(false);
    SaveControlsStates();
}

void CabinoraGameController::OpenPrivacyPolicy() {
    Engine::Application::OpenURL(privacyPolicy);
}

void CabinoraGameController::OnKvEvent(CabinoraGameControllerEvent kvEvent) {
    // There is no default case, so a kind without a case is ignored here, whereas the remote
    // overload below throws.
    switch (kvEvent.Event) {
    case CabinoraGameControllerEvents::IsPartyPlaneLevel: {
        const bool answer = IsPartyPlaneLevel(kvEvent.LevelNumber);
        // Calling an empty std::function throws std::bad_function_call, so a question raised
        // without a callback is dropped quietly.
        if (kvEvent.BoolCallback)
            kvEvent.BoolCallback(answer);
        break;
    }
    case CabinoraGameControllerEvents::GamePause:
        GamePause(kvEvent.PauseState);
        break;
    case CabinoraGameControllerEvents::EnableClickToHoldControls:
        EnableClickToHoldControls();
        break;
    case CabinoraGameControllerEvents::EnableClickToSelectControls:
        EnableClickToSelectControls();
        break;
    case CabinoraGameControllerEvents::DisableControls:
        DisableControls();
        break;
    case CabinoraGameControllerEvents::RestoreControls:
        RestoreControls();
        break;
    case CabinoraGameControllerEvents::OpenPrivacyPolicy:
        OpenPrivacyPolicy();
        break;
    }
}

void CabinoraGameController::OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEvent) {
    switch (kvEvent.Event) {
    case KvFirebaseRemoteEvents::FetchData:
        return;
    case KvFirebaseRemoteEvents::SetData:
        SetGameEconomy(kvEvent.GameData.iapDrivenEconomy ? ::GameEconomy::IAPDriven
                                                         : ::GameEconomy::AdsDriven);
        return;
    }
    // Reached only when no case matched, since both cases return.
    throw std::out_of_range("CabinoraGameController: unknown remote event kind " +
                            Engine::EnumName(kvEvent.Event));
}
