// The settings panel and its two stored switches.
#include "game/interactive_components/scripts/GameSettings.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsData.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/util/Parse.h"
#include "services/haptics/HapticsService.h"

#include <memory>
#include <string>

namespace InteractiveComponents {

namespace {

using Keys = CabinoraGameConstants::Prefs;

constexpr std::string_view SwitchText(bool value) {
    return value ? "True" : "False";
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

void RestartIf(bool animate, const Engine::Ref<Engine::TweenAnimation>& animation) {
    if (!animate)
        return;
    if (Engine::TweenAnimation* a = animation.Get())
        a->Restart();
}

void SetMasterVolume(bool soundOn) {
    Engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
}

void SetHapticsSwitch(bool on) {
    Services::Haptics::HapticsService::Current().SetHapticsActive(on);
}

} // namespace

void GameSettings::OnEnable() {
    Engine::Toggle* sound = soundToggle.Get();
    Engine::Toggle* haptics = hapticsToggle.Get();
    if (!sound || !haptics) {
        Engine::Log::Error("GameSettings needs its sound and haptics toggles", this);
        return;
    }

    // Both are read before either switch moves, so a damaged value leaves the store as it was: the
    // switches only come back on (their built state) and nothing is written until the player changes one.
    const Engine::ParseResult<bool> storedSound = Engine::ParseBool(Engine::Prefs::GetString(Keys::Sound));
    const Engine::ParseResult<bool> storedHaptics =
        Engine::ParseBool(Engine::Prefs::GetString(Keys::Haptics));
    if (storedSound && storedHaptics) {
        // A real change runs the bound handlers; the panel is closed, so the knobs do not animate.
        sound->SetIsOn(*storedSound.value);
        haptics->SetIsOn(*storedHaptics.value);
    } else {
        // Recoverable (both switches on), so a warning rather than an error.
        Engine::Log::Warning(storedSound ? storedHaptics.error : storedSound.error, this);
        sound->SetIsOn(true);
        haptics->SetIsOn(true);
    }

    ShowSoundIcons(sound->IsOn());
    ShowHapticsIcons(haptics->IsOn());
    SetHapticsSwitch(haptics->IsOn());
    SetMasterVolume(sound->IsOn());
}

void GameSettings::OnDisable() {
    if (_closeRoutine && !_closeRoutine.Done())
        StopRoutine(_closeRoutine);
    _closeRoutine = {};
}

void GameSettings::UpdateSound() {
    Engine::Toggle* sound = soundToggle.Get();
    if (!sound)
        return;
    Engine::Log::Info("firstTime2: " + std::string(SwitchText(firstTime)), this);
    const bool on = sound->IsOn();
    SetMasterVolume(on);
    RestartIf(firstTime, on ? soundNoobOn : soundNoobOff);
    ShowSoundIcons(on);
    Engine::Prefs::SetString(Keys::Sound, SwitchText(on));
}

void GameSettings::UpdateHaptics() {
    Engine::Toggle* haptics = hapticsToggle.Get();
    if (!haptics)
        return;
    const bool on = haptics->IsOn();
    RestartIf(firstTime, on ? hapticsNoobOn : hapticsNoobOff);
    SetHapticsSwitch(on);
    ShowHapticsIcons(on);
    Engine::Prefs::SetString(Keys::Haptics, SwitchText(on));
}

void GameSettings::SettingsPanel(bool ishowing) {
    firstTime = ishowing;
    Show(settingsPanel, ishowing);
    if (ishowing)
        StatesHandlerEvent::SetUIState(UIStates::Settings);
}

void GameSettings::ClosePanel() {
    SettingsPanel(false);
}

void GameSettings::CloseSettingPanel(Engine::TweenAnimation* closeDialogue) {
    if (closeDialogue)
        closeDialogue->PlayBackwards();
    // A second tap while the dialogue plays out must not close twice.
    if (_closeRoutine && !_closeRoutine.Done())
        StopRoutine(_closeRoutine);
    _closeRoutine = StartRoutine(CloseAfterDelay());
}

Engine::Routine GameSettings::CloseAfterDelay() {
    co_await Engine::WaitForSecondsRealtime(PanelCloseDelay);
    SettingsPanel(false);
}

void GameSettings::LogSettingOpenEvent(std::string_view action) {
    KvAnalyticsEvent::UIInteraction(
        std::make_shared<const UIInteractionAnalyticsData>(action, SettingsPanelOpenedName));
}

void GameSettings::SetLastState() {
    StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
}

void GameSettings::ShowSoundIcons(bool on) {
    Show(soundOn, on);
    Show(soundOff, !on);
}

void GameSettings::ShowHapticsIcons(bool on) {
    Show(hapticsOn, on);
    Show(hapticsOff, !on);
}

} // namespace InteractiveComponents
