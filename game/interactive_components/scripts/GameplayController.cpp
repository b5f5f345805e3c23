// The level clock, the second chance, the failed and results panels, and the reloads they lead to.
#include "game/interactive_components/scripts/GameplayController.h"

#include "game/interactive_components/scripts/OptionalControls.h"

#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scripts/dressing/LevelCompleteConfettiEvent.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/ads/kv_ads/KvAds.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/util/Format.h"
#include "engine/util/Numbers.h"
#include "engine/util/Parse.h"

#include <memory>

namespace InteractiveComponents {

using Keys = CabinoraGameConstants::Prefs;
using Korvane::Tools::Events::RegisterEvent;

namespace {

using OptionalControls::SetObjectActive;

// Runs a level's countdown and carries its end through to a retry or the menu. Level events enter
// through OnKvEvent, and Update spends the seconds SetGameTime stored once StartGameTime has
// switched the clock on. The first expiry opens the time-out panel, from which ResumeWithExtraTime
// restarts the clock or TimeOutPanel(false) fails the level; a later expiry fails it at once.
// TryAgain reloads the gameplay scene in a routine, while LevelCompleted shows the results, whose
// two continue paths pay and then share ReturnToMenu. Coins, hearts and the level number are kept
// in Prefs and read again at each use.
[[nodiscard]] bool IsActive(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

// The presence of the key alone counts; its stored value is not looked at here.
[[nodiscard]] bool UnlimitedHearts() {
    return Engine::Prefs::HasKey(Keys::InfinityTimer);
}

[[nodiscard]] bool LevelInProgress() {
    return StatesHandler::LevelState() == LevelStates::Progress;
}

// A coin spend or reward in the shell's own currency.
void RaiseCoinEconomy(int amount, Engine::SharedText purchaseName) {
    // Spends and rewards both arrive as positive amounts, so the purchase name is what tells a
    // 1200 coin spend from a 60 coin reward.
    KvAnalyticsEvent::EconomyEvent(
        std::make_shared<EconomyAnalyticsData>(amount, "Coins", "In Game Currency", nullptr, 0.0f,
                                               std::move(purchaseName), nullptr, nullptr, "General"));
}

// A missing image or a sprite list too short for the index leaves the current sprite in place.
void SetSprite(const Engine::Ref<Engine::Image>& image, const std::vector<std::string>& sprites,
               std::size_t index) {
    if (Engine::Image* i = image.Get(); i && index < sprites.size())
        i->SetSprite(sprites[index]);
}

} // namespace

void GameplayController::OnEnable() {
    RegisterEvent::KvEventStartListening<GameplayControllerEvent>(this);
}

void GameplayController::OnDisable() {
    RegisterEvent::KvEventStopListening<GameplayControllerEvent>(this);
    // Routines stop with the object, so a retry cut short must not block the next one.
    _retryRunning = false;
}

// Only SetTime and LevelFailed read a payload, because the other kinds may carry values left from
// an earlier event.
void GameplayController::OnKvEvent(GameplayControllerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GameplayControllerEvents::SetTime:
        SetGameTime(kvEvent.TimeInSeconds);
        break;
    case GameplayControllerEvents::StartTime:
        StartGameTime();
        break;
    case GameplayControllerEvents::StopGameTime:
        StopGameTime();
        break;
    case GameplayControllerEvents::LevelComplete:
        LevelCompleted();
        break;
    case GameplayControllerEvents::LevelFailed:
        LevelFailPanel(kvEvent.ShowPanel);
        break;
    default:
        break;
    }
}

// ---- Clock ----------------------------------------------------------------------------------------

void GameplayController::Update() {
    const Engine::Text* label = gameTimeTxt.Get();
    if (!label || !label->GetGameObject().ActiveInHierarchy())
        return;
    if (!startGameTime) {
        SetTickRunning(false);
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    // A freeze takes the whole frame: its own seconds run down while gameTime and tenSec stay put.
    // The frame that ends it also returns early, so level time starts falling again on the next
    // one.
    if (startFreezeTime) {
        freezTime -= dt;
        SetObjectActive(freezeEffect, true);
        SetTickRunning(false);
        if (freezTime < 0.0f) {
            startFreezeTime = false;
            SetObjectActive(freezeEffect, false);
            SetTickRunning(true);
            if (Engine::AudioSource* audio = iceBreakAudio.Get())
                audio->Play();
        }
        return;
    }
    // The label is refreshed before the expiry test, so the last frame still writes its value:
    // -0.01 is cut to 0 and reads 00:00.
    gameTime -= dt;
    ShowTime();
    tenSec += dt;
    RunWarnings();
    if (gameTime >= 0.0f)
        return;
    // The clock is stopped before the outcome is chosen; otherwise the next frame would find
    // gameTime below zero and expire again.
    startGameTime = false;
    SetTickRunning(false);
    if (isSecondChanceUtilize) {
        LevelHandler::LevelFailed();
        return;
    }
    // Marked as used when the offer is made, not when it is accepted, so each SetGameTime allows
    // one offer.
    isSecondChanceUtilize = true;
    TimeOutPanel(true);
}

void GameplayController::ShowTime() {
    Engine::Text* label = gameTimeTxt.Get();
    if (!label)
        return;
    // For example 125.9 becomes 125, which gives 125 / 60 = 2 and 125 % 60 = 5, shown as 02:05.
    const int t = static_cast<int>(gameTime); // toward zero: the last second reads 00:00
    label->SetText(Engine::Format(ClockFormat, t / 60, t % 60));
}

// Runs on unfrozen frames only, after gameTime and tenSec have moved. The warning image doubles as
// the memory of whether the last frame was inside a window.
void GameplayController::RunWarnings() {
    // The counter restarts from zero and drops any excess: a frame that brings it to 10.02 pulses,
    // and the next pulse is again a full 10 counted seconds away.
    if (tenSec >= PulseInterval) {
        if (Engine::TweenAnimation* pulse = gameTimeAni.Get())
            pulse->Restart();
        tenSec = 0.0f;
    }
    const float g = gameTime;
    // The first two windows last one second each, while the label reads 00:30 and 00:20; the third
    // covers the final ten. At 25.0 no window matches and the normal clock sprite returns, which
    // also rearms the sound for the next window. A value below zero matches none either, so expiry
    // clears the warning.
    const bool warn = (g >= 30.0f && g < 31.0f) || (g >= 20.0f && g < 21.0f) || (g >= 0.0f && g <= 10.0f);
    Engine::Image* warning = timeWarning.Get();
    if (warn) {
        // Once on entering each window, not every frame inside it.
        if (warning && !warning->Enabled())
            if (Engine::AudioSource* audio = timeWarningAudio.Get())
                audio->Play();
        if (warning)
            warning->SetEnabled(true);
        SetSprite(timeClock, timeClocks, 1);
    } else {
        if (warning)
            warning->SetEnabled(false);
        SetSprite(timeClock, timeClocks, 0);
    }
}

void GameplayController::SetTickRunning(bool running) {
    if (Engine::Animator* tick = clockTick.Get())
        tick->SetSpeed(running ? 1.0f : 0.0f);
}

// Prepares a fresh level without starting it. The panels are hidden directly, since closing the
// time-out panel through TimeOutPanel(false) would report a failed level.
void GameplayController::SetGameTime(int seconds) {
    SetObjectActive(levelCompletePanel, false);
    SetObjectActive(levelFailPanel, false);
    SetObjectActive(timeOutPanel, false);
    SetObjectActive(refillHeartPanel, false);
    SetObjectActive(settingsPanel, false);
    startGameTime = false;
    startFreezeTime = false;
    isSecondChanceUtilize = false;
    if (Engine::Image* warning = timeWarning.Get())
        warning->SetEnabled(false);
    SetSprite(timeClock, timeClocks, 0);
    // The speed is set to zero while the object is inactive, so the tick comes back already
    // stopped and waits for StartGameTime.
    if (Engine::Animator* tick = clockTick.Get()) {
        Engine::GameObject& object = tick->GetGameObject();
        object.SetActive(false);
        tick->SetSpeed(0.0f);
        object.SetActive(true);
    }
    SetObjectActive(freezeEffect, false);
    // Until StartGameTime sets this again, EnableControls will not start the clock, so closing a
    // panel before play begins costs no time.
    isGameStarted = false;
    tenSec = 0.0f;
    gameTime = static_cast<float>(seconds);
    ShowTime();
}

void GameplayController::StartGameTime() {
    // A won or lost level keeps its clock stopped, whatever control or block move asks afterwards.
    if (!LevelInProgress())
        return;
    startGameTime = true;
    if (Engine::Animator* tick = clockTick.Get(); tick && tick->Speed() == 0.0f)
        tick->SetSpeed(1.0f);
    isGameStarted = true;
}

// Leaves isGameStarted, gameTime and any freeze untouched, so the clock can later resume from
// where it stood.
void GameplayController::StopGameTime() {
    startGameTime = false;
    SetTickRunning(false);
}

// A new freeze replaces the remaining one instead of adding to it: 10 seconds requested with 4
// left gives 10. The countdown itself happens in Update and waits while the clock is stopped.
void GameplayController::FreezeTime(float seconds) {
    freezTime = seconds;
    startFreezeTime = true;
    SetTickRunning(false);
    SetObjectActive(freezeEffect, true);
}

void GameplayController::PlayTimeAnimation() {
    if (gameTime <= 10.0f && startGameTime && !startFreezeTime)
        if (Engine::TweenAnimation* pulse = gameTimeAni.Get())
            pulse->Restart();
}

// Hands control back to the level after an overlay closes. An open time-out panel takes
// precedence: only its interface state is restored and the clock stays stopped, as the player has
// yet to accept or refuse the second chance.
void GameplayController::EnableControls() {
    if (IsActive(timeOutPanel)) {
        StatesHandlerEvent::SetUIState(UIStates::TimeOut);
        return;
    }
    if (isGameStarted && LevelInProgress()) {
        startGameTime = true;
        SetTickRunning(true);
    }
    StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
    StatesHandlerEvent::SetUIState(UIStates::Gameplay);
}

// ---- Second chance --------------------------------------------------------------------------------

void GameplayController::TimeOutPanel(bool show) {
    SetObjectActive(timeOutPanel, show);
    if (show)
        StatesHandlerEvent::SetUIState(UIStates::TimeOut);
    else
        LevelHandler::LevelFailed();
}

void GameplayController::AddGameTime() {
    // With 1500 coins the balance becomes 300 and play resumes; with 1199 nothing changes and the
    // panel stays open.
    const int coins = Engine::Prefs::GetInt(Keys::Coins, 0);
    if (coins < ExtraTimeCost)
        return;
    Engine::Prefs::SetInt(Keys::Coins, coins - ExtraTimeCost);
    Engine::Prefs::Save();
    // Follows the write to Prefs, so the refresh comes after the new balance is stored.
    UILauncher::UpdateCoins();
    ResumeWithExtraTime();
    RaiseCoinEconomy(ExtraTimeCost, "Level Time Purchased");
}

void GameplayController::AddGameTimeWithAd() {
    // The reward callback may run after this controller is gone, so it holds a Ref and resolves it
    // on arrival; a null result drops the grant.
    Engine::Ref<GameplayController> self(this);
    KvAdsEvent::ShowRewarded(
        [self] {
            GameplayController* controller = self.Get();
            if (!controller)
                return;
            controller->ResumeWithExtraTime();
            KvAnalyticsEvent::EconomyEvent(std::make_shared<EconomyAnalyticsData>(
                0, "RV", "Rewarded Ads", nullptr, 0.0f, "Level Time Purchased", nullptr, nullptr, "General"));
        },
        nullptr);
}

// Shared by the coin and ad offers. An expiry at -0.02 resumes at 19.98, and the used second
// chance stays marked, so running out again fails the level.
void GameplayController::ResumeWithExtraTime() {
    // Added to the value, which lies just below zero after the expiry.
    gameTime += ExtraTimeSeconds;
    SetObjectActive(timeOutPanel, false);
    StartGameTime();
    StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
    StatesHandlerEvent::SetUIState(UIStates::Gameplay);
}

void GameplayController::CloseTimeOutPanel(Engine::TweenAnimation* closeDialogue) {
    if (closeDialogue)
        closeDialogue->PlayBackwards();
    StartRoutine(CloseTimeOutAfterDelay());
}

Engine::Routine GameplayController::CloseTimeOutAfterDelay() {
    // Real time keeps the delay running at a time scale of zero; the level is reported failed only
    // once it has passed.
    co_await Engine::WaitForSecondsRealtime(PanelCloseDelay);
    TimeOutPanel(false);
}

void GameplayController::CloseTimeOutPnl() {
    TimeOutPanel(false);
}

// ---- Failed level ---------------------------------------------------------------------------------

void GameplayController::LevelFailPanel(bool show) {
    SetObjectActive(levelFailPanel, show);
    if (show)
        StatesHandlerEvent::SetUIState(UIStates::LevelFailed);
    // The cost label is refreshed when hiding as well as showing, and stays blank while hearts are
    // unlimited.
    if (Engine::Text* cost = levelFailedTxt.Get())
        cost->SetText(UnlimitedHearts() ? std::string() : std::string(RetryHeartCost));
}

void GameplayController::TryAgain() {
    // A second tap before the reload has started the level would pay and reload twice.
    if (_retryRunning)
        return;
    // Without a heart the refill panel opens and the retry flag stays clear, so another tap works
    // after a refill. Unlimited hearts pass even at a count of zero, and no life is taken below.
    if (Engine::Prefs::GetInt(Keys::Hearts, 0) <= 0 && !UnlimitedHearts()) {
        if (LivesController* lives = livesController.Get())
            lives->RefillLivesPanel(true);
        return;
    }
    KvAnalyticsEvent::LevelRestart();
    // No callbacks are passed, so the retry goes on without waiting for a result from the ad.
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
    if (!UnlimitedHearts())
        if (LivesController* lives = livesController.Get())
            lives->GiveUpLife();
    StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
    StatesHandlerEvent::SetUIState(UIStates::Gameplay);
    // Raised before the routine starts, because the routine clears it as its last step.
    _retryRunning = true;
    StartRoutine(RetryReload());
}

Engine::Routine GameplayController::RetryReload() {
    // The unload is awaited first so that two copies of the gameplay scene never overlap. The
    // additive load then leaves the menu scene, with this controller and its routine, in place.
    co_await *Engine::SceneManager::UnloadSceneAsync(GameplaySceneName);
    co_await *Engine::SceneManager::LoadSceneAsync(GameplaySceneName, Engine::LoadSceneMode::Additive);
    SetObjectActive(levelFailPanel, false);
    // The failed level left the state at End; the reloaded level flow moves it on when its start step
    // has chosen and built the level (Start, or already Progress for the first levels, which start by
    // themselves; Load when no record matched). Only a level waiting at Start is started here, so the
    // start never runs ahead of the set-up and never twice.
    co_await Engine::WaitWhile([] { return StatesHandler::LevelState() == LevelStates::End; });
    if (StatesHandler::LevelState() == LevelStates::Start) {
        StatesHandlerEvent::SetLevelState(LevelStates::Progress);
        PassengerQueueManagerEvent::PerformFirstPersonAction();
    }
    _retryRunning = false;
}

// Leaving costs a life, so the player is asked first unless hearts are unlimited.
void GameplayController::MainMenuBtn() {
    if (UnlimitedHearts()) {
        GoToMenu();
        return;
    }
    if (LivesController* lives = livesController.Get())
        lives->GiveUpLifePanel(true);
}

void GameplayController::GoToMenu() {
    SetObjectActive(settingsPanel, false);
    if (UIController* ui = uIController.Get())
        ui->ShowMainMenu();
    SetObjectActive(levelCompletePanel, false);
    SetObjectActive(levelFailPanel, false);
    SetObjectActive(refillHeartPanel, false);
}

// ---- Won level ------------------------------------------------------------------------------------

void GameplayController::LevelCompleted() {
    // Once the results panel is showing, a repeated report returns here before the stored level
    // number can advance again.
    if (IsActive(levelCompletePanel))
        return;
    if (Engine::Text* label = levelCompleteCoinsTxt.Get())
        label->SetText(std::to_string(Engine::Prefs::GetInt(Keys::Coins, 0)));
    LevelCompleteConfettiEvent::PlayConfetti();
    StopGameTime();
    // A stored 4 becomes 5 and is saved before the results appear, so the progress does not depend
    // on the player pressing a button there.
    const int level = Engine::Prefs::GetInt(Keys::CurrentLevelNumber, 0) + 1;
    Engine::Prefs::SetInt(Keys::CurrentLevelNumber, level);
    Engine::Prefs::Save();
    // The previous win's payout left both buttons disabled.
    SetResultButtonsInteractable(true);

    // The doubled offer needs an available rewarded ad and a level number, already advanced,
    // strictly above the threshold: with a threshold of 5, a stored 4 becomes 5 and gets no offer,
    // while 5 becomes 6 and may get one.
    const bool rewardedReady = KvAds::HasInstance() && KvAds::Instance()->IsRewardedAvailable();
    const bool doubledOffer = levelCompleteMultipyerLevel < level && rewardedReady;
    if (Engine::Button* claim = levelCompleteClaimBtn.Get())
        claim->GetGameObject().SetActive(doubledOffer);
    if (Engine::RectTransform* dialogue = levelCompleteDialogue.Get())
        dialogue->SetSizeDelta(
            {dialogue->SizeDelta().x, doubledOffer ? DoubledOfferHeight : PlainOfferHeight});
    if (Engine::Button* next = levelCompleteContinueBtn.Get())
        if (Engine::Image* image = next->GetGameObject().GetComponent<Engine::Image>())
            if (const std::size_t index = doubledOffer ? 0 : 1; index < continueSprite.size())
                image->SetSprite(continueSprite[index]);
    StartRoutine(ShowResultsAfterDelay());
}

Engine::Routine GameplayController::ShowResultsAfterDelay() {
    co_await Engine::WaitForSecondsRealtime(ResultsDelay);
    SetObjectActive(levelCompletePanel, true);
    StatesHandlerEvent::SetUIState(UIStates::LevelComplete);
}

void GameplayController::SetResultButtonsInteractable(bool interactable) {
    if (Engine::Button* claim = levelCompleteClaimBtn.Get())
        claim->SetInteractable(interactable);
    if (Engine::Button* next = levelCompleteContinueBtn.Get())
        next->SetInteractable(interactable);
}

// The plain claim. The multiplier is set back to 1 because a doubled claim on an earlier level
// leaves it at 2.
void GameplayController::ContinueGame(Engine::ParticleSystem* coinParticles) {
    multiplyer = 1;
    if (coinParticles)
        coinParticles->Play();
    // Disabled before paying, so a second press during the wait for the menu cannot claim again.
    SetResultButtonsInteractable(false);
    PayReward();
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
    StartRoutine(ReturnToMenu());
}

void GameplayController::GetContinueGame2xRewardClick(Engine::ParticleSystem* coinParticles) {
    // Kept aside because the particles should play when the ad grants the reward, not at the
    // click.
    cp = Engine::Ref<Engine::ParticleSystem>(coinParticles);
    Engine::Ref<GameplayController> self(this);
    KvAdsEvent::ShowRewarded(
        [self] {
            if (GameplayController* controller = self.Get())
                controller->ContinueGame2x();
        },
        nullptr);
}

// Reached from the ad's reward callback: 60 * 2 pays 120 coins, and no interstitial follows the ad
// just watched.
void GameplayController::ContinueGame2x() {
    multiplyer = 2;
    if (Engine::ParticleSystem* particles = cp.Get())
        particles->Play();
    SetResultButtonsInteractable(false);
    PayReward();
    StartRoutine(ReturnToMenu());
}

// Reads multiplyer, so the caller must set it first.
void GameplayController::PayReward() {
    const int reward = LevelReward * multiplyer;
    // A balance near the 32-bit limit saturates rather than wrapping to a negative one.
    Engine::Prefs::SetInt(Keys::Coins,
                          Engine::Numbers::SaturatingAdd(Engine::Prefs::GetInt(Keys::Coins, 0), reward));
    Engine::Prefs::Save();
    UILauncher::UpdateCoins();
    RaiseCoinEconomy(reward, "Level Complete Reward");
}

Engine::Routine GameplayController::ReturnToMenu() {
    co_await Engine::WaitForSecondsRealtime(MenuReturnDelay);
    // Writes the full balance, reward included, whatever value the label had reached by then.
    if (Engine::Text* label = levelCompleteCoinsTxt.Get())
        label->SetText(std::to_string(Engine::Prefs::GetInt(Keys::Coins, 0)));
    GoToMenu();
}

// Steps the shown number towards the stored balance. With 500 shown, 560 stored and steps of 20 it
// goes 520, 540, 560 and then stays. Text that is not a number is left alone.
void GameplayController::UpdateLevelCoins(int coins) {
    Engine::Text* label = levelCompleteCoinsTxt.Get();
    if (!label)
        return;
    const Engine::ParseResult<int32_t> shown = Engine::ParseInt(label->GetText());
    if (!shown)
        return;
    if (*shown.value < Engine::Prefs::GetInt(Keys::Coins, 0))
        label->SetText(std::to_string(Engine::Numbers::SaturatingAdd(*shown.value, coins)));
}

} // namespace InteractiveComponents
