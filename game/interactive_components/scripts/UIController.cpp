// The menu and gameplay switch, the tab bar, the level strip and the reload behind the menu.
#include "game/interactive_components/scripts/UIController.h"

#include "game/interactive_components/scripts/OptionalControls.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/CabinoraGameControllerEvent.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsData.h"
#include "toolkit/systems/in_app_review/KvInAppReviewManagerEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/util/Format.h"

#include <memory>
#include <string>

namespace InteractiveComponents {

using Keys = CabinoraGameConstants::Prefs;
using Korvane::Tools::Events::RegisterEvent;

using OptionalControls::SetObjectActive;

// Swaps the interface by turning scene objects on and off and then announcing the matching scene
// and UI states. Start on a level below 2 and a ShowGameplay event both lead to ShowGamePlay,
// whose heart check decides between play and the refill panel. ShowMainMenu refreshes the strip,
// swaps the objects back and starts a routine that replaces the gameplay scene. A completed switch
// either way turns startBtn on, and OptionTab reads that toggle to choose the tab. Events arrive
// only between OnEnable and OnDisable.
void UIController::OnEnable() {
    RegisterEvent::KvEventStartListening<UiControllerEvent>(this);
}

void UIController::OnDisable() {
    RegisterEvent::KvEventStopListening<UiControllerEvent>(this);
}

void UIController::Start() {
    // Level 1 skips the menu. From level 2 on only the state is announced: ShowMainMenu would also
    // unload and reload the gameplay scene.
    if (CabinoraGameController::CurrentLevelNumber() < 2)
        ShowGamePlay();
    else
        StatesHandlerEvent::SetUIState(UIStates::MainMenu);
    StartRoutine(HideOverlay());
}

Engine::Routine UIController::HideOverlay() {
    // Real time is used so that a paused or slowed game clock cannot keep the overlay up.
    co_await Engine::WaitForSecondsRealtime(OverlayDelay);
    SetObjectActive(loading, false);
}

void UIController::OnKvEvent(UiControllerEvent kvEvent) {
    if (kvEvent.Event == UiControllerEvents::ShowGameplay)
        ShowGamePlay();
}

void UIController::ShowGamePlay() {
    // A missing Hearts entry counts as 0. InfinityTimer counts by its presence alone; its value is
    // not read here.
    if (Engine::Prefs::GetInt(Keys::Hearts, 0) > 0 || Engine::Prefs::HasKey(Keys::InfinityTimer)) {
        if (Engine::Toggle* toggle = startBtn.Get())
            toggle->SetIsOn(true);
        SetObjectActive(gamePlay, true);
        SetObjectActive(mainMenu, false);
        StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
        StatesHandlerEvent::SetUIState(UIStates::Gameplay);
        return;
    }
    // The level flow goes on behind the panel; the pause rule holds it there.
    SetObjectActive(refillHeart, true);
    // The menu and gameplay objects and the scene state stay as they were; only the panel and the
    // UI state change.
    StatesHandlerEvent::SetUIState(UIStates::HeartRefill);
}

void UIController::ShowMainMenu() {
    SetLevels();
    SetObjectActive(mainMenu, true);
    if (Engine::Toggle* toggle = startBtn.Get())
        toggle->SetIsOn(true);
    SetObjectActive(gamePlay, false);
    for (const auto& object : disableGamePlayUI)
        SetObjectActive(object, false);
    StartRoutine(ReloadGameplay());
    StatesHandlerEvent::SetSceneState(SceneStates::UI);
    StatesHandlerEvent::SetUIState(UIStates::MainMenu);
    // The test is for equality, so level 6 does not ask, but another return to the menu while the
    // stored level is still 5 does.
    if (Engine::Prefs::GetInt(Keys::CurrentLevelNumber, 0) == ReviewLevel)
        KvInAppReviewManagerEvent::RateAndReview();
}

Engine::Routine UIController::ReloadGameplay() {
    // The unload must finish first, since both steps use the same scene name. Loading additively
    // keeps the menu scene, and this controller with it.
    co_await *Engine::SceneManager::UnloadSceneAsync(GameplaySceneName);
    // The new scene's level flow builds the next level behind the menu; it waits for Play.
    Engine::SceneManager::LoadSceneAsync(GameplaySceneName, Engine::LoadSceneMode::Additive);
}

void UIController::SetLevels() {
    ShowLevels(Engine::Prefs::GetInt(Keys::CurrentLevelNumber, 0), gamelevelTxt.Get(), planeLevelsTxt,
               bossIcons);
}

void UIController::ShowLevels(int level, Engine::Text* levelLabel,
                              const std::vector<Engine::Ref<Engine::Text>>& strip,
                              const std::vector<Engine::Ref<Engine::GameObject>>& icons) {
    if (levelLabel)
        levelLabel->SetText(std::string(LevelLabelPrefix) + std::to_string(level));
    for (std::size_t i = 0; i < strip.size(); ++i) {
        // At level 7 a strip of four labels reads 6, 7, 8, 9; at level 1 the first label reads 0.
        const int n = level - 1 + static_cast<int>(i);
        if (Engine::Text* label = strip[i].Get())
            label->SetText(std::to_string(n));
        // The first label is the level before the current one, so icon 0 is left untouched. Icons
        // still share the label's index, and slot 0 must stay in the list.
        if (i == 0)
            continue;
        const bool party = CabinoraGameController::IsPartyLevel(n);
        Engine::Log::Info(Engine::Format(PartyPlaneLine, n, party));
        if (i < icons.size())
            SetObjectActive(icons[i], party);
    }
}

void UIController::OptionTab() {
    const Engine::Toggle* toggle = startBtn.Get();
    if (toggle && toggle->IsOn()) {
        SetObjectActive(startActive, true);
        SetObjectActive(startDisable, false);
        SetObjectActive(leagueActive, false);
        SetObjectActive(leagueDisable, true);
        SetObjectActive(leaguePopup, false);
        // OptionTab can run while the menu state is already set; the test avoids announcing it
        // twice.
        if (StatesHandler::UiState() != UIStates::MainMenu)
            StatesHandlerEvent::SetUIState(UIStates::MainMenu);
        return;
    }
    // An open popup means this tab is already showing, so the state change and the analytics event
    // are not sent again.
    const Engine::GameObject* popup = leaguePopup.Get();
    if (popup && popup->ActiveSelf())
        return;
    SetObjectActive(startActive, false);
    SetObjectActive(startDisable, true);
    SetObjectActive(leagueActive, true);
    SetObjectActive(leagueDisable, false);
    SetObjectActive(leaguePopup, true);
    StatesHandlerEvent::SetUIState(UIStates::TrophyLeague);
    KvAnalyticsEvent::UIInteraction(
        std::make_shared<UIInteractionAnalyticsData>("ClickFromMainMenu", "league_opened"));
}

void UIController::PrivacyPolicy() {
    CabinoraGameControllerEvent::OpenPrivacyPolicy();
}

} // namespace InteractiveComponents
