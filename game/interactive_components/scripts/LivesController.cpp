// Hearts: the refill timer, the unlimited-hearts period, heart losses and refills, and their panels.
#include "game/interactive_components/scripts/LivesController.h"

#include "game/interactive_components/scripts/OptionalControls.h"

#include "game/interactive_components/scripts/LivesTimeText.h"
#include "game/interactive_components/scripts/NotificationHandler.h"
#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "toolkit/ads/kv_ads/KvAds.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsData.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/util/Format.h"
#include "engine/util/WallClock.h"

#include <memory>
#include <string>
#include <utility>

namespace InteractiveComponents {

namespace {

using OptionalControls::SetInteractable;
using OptionalControls::SetLabel;
using OptionalControls::SetObjectActive;
using OptionalControls::ShowControl;

using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

// A missing key reads as 0, the same as a player with no hearts left.
int StoredHearts() {
    return Prefs::GetInt(Keys::Hearts, 0);
}

// A missing key reads as 0. With a maximum of 0 and a count of 0, the test hearts < maximum fails,
// so Start goes to FillHearts and no refill timer runs.
int StoredMaxHearts() {
    return Prefs::GetInt(Keys::MaxHearts, 0);
}

// The instance check comes first, so a run without an ads object reads as no ad ready and
// Instance() is not dereferenced.
bool RewardedAdReady() {
    return KvAds::HasInstance() && KvAds::Instance()->IsRewardedAvailable();
}

// Saves at once, so a timer's end is in the store from the moment it is set and does not depend on
// OnApplicationQuit running.
void StoreDate(std::string_view key, Engine::DateTime localTime) {
    Prefs::SetString(key, LivesTimeText::WriteDate(localTime));
    Prefs::Save();
}

void RaiseUiInteraction(std::string_view action, std::string_view name) {
    KvAnalyticsEvent::UIInteraction(std::make_shared<const UIInteractionAnalyticsData>(action, name));
}

} // namespace

// Rebuilds the timers from the store. Both may be active together: the refill end is then loaded
// but not watched until the unlimited period is over.
void LivesController::Start() {
    // The flags are static and may still hold an earlier controller's state; this start decides both.
    startInfinityTimer = false;
    startRefillTimer = false;

    // The key is tested first because its absence just means that no period was granted, while
    // LoadInfinityTimer reports unreadable text as an error. An end that has already passed still
    // loads; the first Update then closes the period.
    if (Prefs::HasKey(Keys::InfinityTimer) && LoadInfinityTimer()) {
        startInfinityTimer = true;
        SetOpenControlsInteractable(false);
    }

    const int hearts = StoredHearts();
    if (hearts < StoredMaxHearts()) {
        // Needed during an unlimited period too, because EndInfinityPeriod goes on with refillTime
        // as it stands. If the end passed while the game was closed, the first watched frame fills
        // the hearts.
        LoadOrStartRefillTimer();
        startRefillTimer = true;
        if (startInfinityTimer) {
            SetOpenControlsInteractable(false);
            SetLabel(livesTxt, std::string(UnlimitedText));
        } else {
            SetOpenControlsInteractable(true);
            SetLabel(livesTxt, std::to_string(hearts));
        }
        ShowHeartsInPanels(hearts);
    } else {
        // Also brings a stored count above the maximum back to it: 7 stored with a maximum of 5
        // becomes 5.
        FillHearts();
    }

    SetLabel(refillHeartsPriceTxt, std::to_string(refillHeartsPrice));
    SetLabel(refillHeartsPriceGameplayTxt, std::to_string(refillHeartsPrice));
}

// Returns true only when infinityTime holds a readable end. Otherwise the key is deleted, so the
// next launch does not meet the same text and AddInfinityTime starts a new period instead of
// extending a value that was not loaded.
bool LivesController::LoadInfinityTimer() {
    const std::string text = Prefs::GetString(Keys::InfinityTimer);
    if (const auto end = LivesTimeText::ReadDate(text)) {
        infinityTime = *end;
        return true;
    }
    Engine::Log::Error(
        Engine::Format("Hearts: stored \"{0}\" text \"{1}\" is not a date; the unlimited-hearts "
                       "period ends",
                       Keys::InfinityTimer, text),
        this);
    Prefs::DeleteKey(Keys::InfinityTimer);
    Prefs::Save();
    return false;
}

// Leaves refillTime set on every path, so the caller can start watching it right after. Unreadable
// text costs the player the time already waited, as the full length runs again.
void LivesController::LoadOrStartRefillTimer() {
    if (!Prefs::HasKey(Keys::RefillTimer)) {
        StartRefillTimerFromNow();
        return;
    }
    const std::string text = Prefs::GetString(Keys::RefillTimer);
    if (const auto end = LivesTimeText::ReadDate(text)) {
        refillTime = *end;
        return;
    }
    Engine::Log::Error(Engine::Format("Hearts: stored \"{0}\" text \"{1}\" is not a date; the refill timer "
                                      "starts again from now",
                                      Keys::RefillTimer, text),
                       this);
    StartRefillTimerFromNow();
}

void LivesController::StartRefillTimerFromNow() {
    refillTime = Engine::WallClock::Now().AddMinutes(totalRefillMinutes);
    StoreDate(Keys::RefillTimer, refillTime);
}

// One timer is watched per frame and the unlimited one goes first. The refill end stays a fixed
// moment meanwhile, so waiting behind the other timer does not push it back.
void LivesController::Update() {
    if (startInfinityTimer)
        WatchInfinityTimer();
    else if (startRefillTimer)
        WatchRefillTimer();
}

// The label is rewritten every frame, which also replaces a number that FillHearts put there
// during the period. The end is tested on the exact span: with 0.4 seconds left the text already
// reads "00:00" but the period still runs.
void LivesController::WatchInfinityTimer() {
    remainingInfintyTime = infinityTime - Engine::WallClock::Now();
    SetLabel(livesTxt, std::string(UnlimitedText));
    SetLabel(refillTimerTxt, LivesTimeText::Remaining(remainingInfintyTime));
    if (remainingInfintyTime.TotalSeconds() <= 0.0)
        EndInfinityPeriod();
}

// Returns to the refill timer or to full hearts. The key goes first, so a later AddInfinityTime
// starts from now and not from the expired end.
void LivesController::EndInfinityPeriod() {
    Prefs::DeleteKey(Keys::InfinityTimer);
    Prefs::Save();
    startInfinityTimer = false;
    const int hearts = StoredHearts();
    if (hearts >= StoredMaxHearts()) {
        FillHearts();
        return;
    }
    SetLabel(livesTxt, std::to_string(hearts));
    // The refill end may have passed during the period; the label then shows "00:00" for this
    // frame, and WatchRefillTimer fills the hearts in the next Update.
    SetLabel(refillTimerTxt, LivesTimeText::Remaining(refillTime - Engine::WallClock::Now()));
    startRefillTimer = true;
    SetOpenControlsInteractable(true);
}

// Shows the time left in the menu label and both panels, then fills all hearts once the end is
// reached. FillHearts clears startRefillTimer, so this happens once per timer.
void LivesController::WatchRefillTimer() {
    remainingTime = refillTime - Engine::WallClock::Now();
    const std::string text = LivesTimeText::Remaining(remainingTime);
    SetLabel(refillTimerTxt, text);
    SetLabel(refillPopupTimerTxt, text);
    SetLabel(refillPopupTimerGameplayTxt, text);
    if (remainingTime.TotalSeconds() > 0.0)
        return;
    // With the panel closed the interface state stays as it is: a running level keeps running.
    const bool panelOpen = RefillPanelOpen();
    FillHearts();
    if (panelOpen)
        RefillLivesPanel(false);
}

// The single way to reach full hearts. Deleting the refill key matters as much as the count:
// GiveUpLife starts a new timer only when the key is absent, so a leftover key would give the next
// loss an old end. The unlimited period is left untouched.
void LivesController::FillHearts() {
    const int maxHearts = StoredMaxHearts();
    Prefs::SetInt(Keys::Hearts, maxHearts);
    Prefs::DeleteKey(Keys::RefillTimer);
    Prefs::Save();
    SetLabel(livesTxt, std::to_string(maxHearts));
    SetLabel(refillTimerTxt, std::string(FullText));
    SetLabel(refillPopupTimerTxt, std::string(FullText));
    SetLabel(refillPopupTimerGameplayTxt, std::string(FullText));
    startRefillTimer = false;
    SetOpenControlsInteractable(false);
}

void LivesController::SetOpenControlsInteractable(bool interactable) {
    SetInteractable(refillLivesbtn, interactable);
    SetInteractable(refillLivesbtnMain, interactable);
}

void LivesController::ShowHeartsInPanels(int hearts) {
    SetLabel(heartsToRefillTxt, std::to_string(hearts));
    SetLabel(heartsToRefillGameplayTxt, std::to_string(hearts));
}

// Either panel counts as open, and a panel that is not set counts as closed. ActiveSelf looks at
// the panel's own switch, so an open panel under a hidden parent still counts.
bool LivesController::RefillPanelOpen() const {
    const Engine::GameObject* menu = refillLivesPanel.Get();
    const Engine::GameObject* gameplay = refillLivesGameplayPanel.Get();
    return (menu && menu->ActiveSelf()) || (gameplay && gameplay->ActiveSelf());
}

void LivesController::GiveUpLife() {
    // The count may pass through -1 here: with 0 hearts stored, -1 is written first and then
    // raised to 0 below.
    Prefs::SetInt(Keys::Hearts, StoredHearts() - 1);
    Prefs::Save();
    if (StoredHearts() < 0) {
        Prefs::SetInt(Keys::Hearts, 0);
        Prefs::Save();
    }

    const int hearts = StoredHearts();
    if (hearts < StoredMaxHearts()) {
        // A running timer keeps its end: a second loss does not postpone the refill.
        if (!Prefs::HasKey(Keys::RefillTimer))
            StartRefillTimerFromNow();
        SetLabel(livesTxt, std::to_string(hearts));
        ShowHeartsInPanels(hearts);
        startRefillTimer = true;
        SetOpenControlsInteractable(true);
        // The delay is what is left of the timer, not its full length: a heart lost 10 minutes
        // into a 30 minute refill asks for a notification in 20 minutes.
        NotificationHandler::Instance()->ScheduleNotification(
            std::string(NotificationTitle), std::string(NotificationText),
            refillTime - Engine::WallClock::Now(), std::string(NotificationData));
    } else {
        // Reached when the count is still not below the maximum, for example 6 stored with a
        // maximum of 5 leaves 5. Nothing needs refilling, so no timer or notification is started.
        startRefillTimer = false;
        SetOpenControlsInteractable(false);
    }
    SetObjectActive(giveUpLifePanel, false);
}

// Opens or closes both panels. Closing hands the interface back to the last state and returns
// early. Opening refreshes the counts and buttons, since coins, hearts and ad availability may
// have changed since the last time.
void LivesController::RefillLivesPanel(bool isShowing) {
    SetObjectActive(refillLivesPanel, isShowing);
    SetObjectActive(refillLivesGameplayPanel, isShowing);
    ShowControl(refillLivesbtn, !isShowing);
    if (!isShowing) {
        StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
        return;
    }

    ShowHeartsInPanels(StoredHearts());
    const bool affordable = Prefs::GetInt(Keys::Coins, 0) >= refillHeartsPrice;
    SetInteractable(refillBtnMain, affordable);
    SetInteractable(refillBtnGameplay, affordable);
    const bool rewarded = RewardedAdReady();
    ShowControl(getRefillBtnMain, rewarded);
    ShowControl(getRefillGameplay, rewarded);
    StatesHandlerEvent::SetUIState(UIStates::HeartRefill);

    // The menu's hearts label tells where the click came from: it counts as the menu when the
    // label is set and active with all its parents, and as gameplay otherwise.
    const Engine::Text* menuLabel = livesTxt.Get();
    const bool fromMenu = menuLabel && menuLabel->GetGameObject().ActiveInHierarchy();
    RaiseUiInteraction(fromMenu ? "ClickFromMainMenu" : "ClickFromGamePlay", "lives_panel_opened");
}

void LivesController::RefillLivesWithCoins() {
    const int coins = Prefs::GetInt(Keys::Coins, 0);
    // The price is checked again here, because the button's state dates from when the panel was
    // opened. With 1000 coins and a price of 900, 100 remain; with 899 nothing changes.
    if (coins < refillHeartsPrice)
        return;
    Prefs::SetInt(Keys::Coins, coins - refillHeartsPrice);
    Prefs::Save();
    UILauncher::UpdateCoins();
    FillHearts();
    RefillLivesPanel(false);
    RaiseUiInteraction("CoinsRefill", "refill_lives");
    KvAnalyticsEvent::EconomyEvent(
        std::make_shared<const EconomyAnalyticsData>(refillHeartsPrice, "Coins", "In Game Currency", nullptr,
                                                     0.0f, "Hearts Refill", nullptr, nullptr, "General"));
}

void LivesController::GetExtraLifeRewardClick() {
    // The ad can finish much later, so the callback keeps a reference it can test instead of a
    // bare this, and grants nothing if the controller is gone.
    const Engine::Ref<LivesController> self(this);
    KvAdsEvent::ShowRewarded(
        [self] {
            if (LivesController* lives = self.Get())
                lives->GetExtraLife();
        },
        nullptr);
}

// Below the maximum the running timer keeps its end: 2 of 5 becomes 3 and the rest still arrive on
// time. The heart that reaches the maximum goes through FillHearts, which also stops the timer.
void LivesController::GetExtraLife() {
    Prefs::SetInt(Keys::Hearts, StoredHearts() + 1);
    Prefs::Save();
    if (StoredHearts() < StoredMaxHearts())
        SetLabel(livesTxt, std::to_string(StoredHearts()));
    else
        FillHearts();
    RefillLivesPanel(false);
    RaiseUiInteraction("RV_Refill", "refill_lives");
    KvAnalyticsEvent::EconomyEvent(std::make_shared<const EconomyAnalyticsData>(
        0, nullptr, nullptr, nullptr, 0.0f, "Hearts Refill", nullptr, nullptr, nullptr,
        KvAnalyticsDataMap::Map{{"Purchase Method", "Rewarded Video Ad"}}));
}

// Fills the hearts without taking coins or reporting to analytics.
void LivesController::RefillLives() {
    FillHearts();
    RefillLivesPanel(false);
}

void LivesController::AddInfinityTime() {
    if (Prefs::HasKey(Keys::InfinityTimer)) {
        // Adds to the end, not to the present moment: with 10 minutes left and 30 granted, 40
        // remain.
        infinityTime += Engine::TimeSpan::FromMinutes(totalInfinityMinutes);
        StoreDate(Keys::InfinityTimer, infinityTime);
        // The stored text keeps whole seconds; the watched end follows it.
        if (const auto stored = LivesTimeText::ReadDate(Prefs::GetString(Keys::InfinityTimer)))
            infinityTime = *stored;
    } else {
        infinityTime = Engine::WallClock::Now().AddMinutes(totalInfinityMinutes);
        StoreDate(Keys::InfinityTimer, infinityTime);
    }
    // Keeps the pending refill end in the store, as OnApplicationQuit writes only the unlimited
    // end while that period runs.
    if (StoredHearts() < StoredMaxHearts())
        StoreDate(Keys::RefillTimer, refillTime);
    SetOpenControlsInteractable(false);
    // From the next Update this timer takes over. startRefillTimer is left as it is.
    startInfinityTimer = true;
}

void LivesController::GiveUpLifePanel(bool isShowing) {
    if (isShowing)
        StatesHandlerEvent::SetUIState(UIStates::GiveUpLife);
    SetObjectActive(giveUpLifePanel, isShowing);
}

// Declining returns the interface to its last state, which GiveUpLifePanel(false) and
// CloseGiveUpPnl do not do.
void LivesController::GiveUpLifePanelNoThanks(bool isShowing) {
    StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
    SetObjectActive(giveUpLifePanel, isShowing);
}

void LivesController::CloseGiveUpPnl() {
    SetObjectActive(giveUpLifePanel, false);
}

void LivesController::CloseGiveUpPnlNoThanks() {
    GiveUpLifePanelNoThanks(false);
}

void LivesController::ClosePanel() {
    RefillLivesPanel(false);
}

void LivesController::CloseHeartRefillPanel(Engine::TweenAnimation* closeDialogue) {
    CloseWithDialogue(closeDialogue, [this] { RefillLivesPanel(false); });
}

void LivesController::CloseGiveUpPanel(Engine::TweenAnimation* closeDialogue) {
    CloseWithDialogue(closeDialogue, [this] { CloseGiveUpPnl(); });
}

void LivesController::CloseGiveUpPanelNoThanks(Engine::TweenAnimation* closeDialogue) {
    CloseWithDialogue(closeDialogue, [this] { GiveUpLifePanelNoThanks(false); });
}

// Plays the dialogue's animation backwards and runs the close action after PanelCloseDelay,
// whether or not there is an animation.
void LivesController::CloseWithDialogue(Engine::TweenAnimation* closeDialogue, std::function<void()> close) {
    if (closeDialogue)
        closeDialogue->PlayBackwards();
    StartRoutine(CloseAfterDelay(std::move(close)));
}

// The action is taken by value so that the routine owns it across the wait; a reference could
// outlive the caller's copy.
Engine::Routine LivesController::CloseAfterDelay(std::function<void()> close) {
    // Real time: the panels stand over a paused level.
    co_await Engine::WaitForSecondsRealtime(PanelCloseDelay);
    close();
}

void LivesController::OnApplicationQuit() {
    // The unlimited end takes precedence, matching Update. With full hearts and no period there is
    // no end to write.
    if (startInfinityTimer)
        Prefs::SetString(Keys::InfinityTimer, LivesTimeText::WriteDate(infinityTime));
    else if (StoredHearts() < StoredMaxHearts())
        Prefs::SetString(Keys::RefillTimer, LivesTimeText::WriteDate(refillTime));
    Prefs::Save();
}

} // namespace InteractiveComponents
