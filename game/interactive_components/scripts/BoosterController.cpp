// The booster bar: locks and pop-ups by level, payment, and the freeze, jump and expand boosters.
#include "game/interactive_components/scripts/BoosterController.h"

#include "game/interactive_components/scripts/OptionalControls.h"

#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/boosters/JumpPowerUpEvent.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/PowerUpAnalyticsData.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/world/Camera.h"

#include <memory>
#include <string>

namespace InteractiveComponents {

namespace {

using OptionalControls::SetInteractable;
using OptionalControls::SetLabel;
using OptionalControls::SetObjectActive;
using OptionalControls::ShowControl;

using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

// Where the jump tutorial's hand points: a seat block of the tutorial level, beside its seat.
constexpr glm::ivec3 TutorialSeatCell{2, 0, 5};
// In world units: added to the cell's world position before the sum is projected to the screen.
constexpr glm::vec3 TutorialHandOffset{0.6f, 0.0f, 0.4f};

bool TutorialDone(std::string_view key) {
    return Prefs::GetString(key) == Keys::TutorialDone;
}

// With no game controller alive the economy counts as AdsDriven, so PayOrOffer can still offer an
// ad.
GameEconomy CurrentEconomy() {
    return CabinoraGameController::HasInstance() ? CabinoraGameController::Instance()->GameEconomy()
                                                 : GameEconomy::AdsDriven;
}

// Asks through an event and reads the answer straight after the raise, so only a reply given
// during the call counts. No reply, or a null passenger, gives false.
bool HasFrontPassenger() {
    // The shared record keeps the callback after the raise, so it must not point into this frame.
    auto found = std::make_shared<bool>(false);
    PassengerQueueManagerEvent::GetFirstPassenger(
        [found](GridPassenger* passenger) { *found = passenger != nullptr; });
    return *found;
}

void RaisePowerUpUsed(std::string_view name, int timesUsed) {
    KvAnalyticsEvent::PowerUpUsed(std::make_shared<const PowerUpAnalyticsData>(
        name, CabinoraGameController::CurrentLevelNumber(), timesUsed));
}

} // namespace

// What PayOrOffer and RefreshStock need to know of one booster. The two string views own no text,
// so whatever they point at must outlive the Stock; the purchase names are literals.
struct BoosterController::Stock {
    std::string_view key;
    int cost = 0;
    std::string_view purchaseName;
    Engine::Ref<Engine::Button> freeBox;
    Engine::Ref<Engine::Text> freeLabel;
};

// Built anew at each call, so it carries the cost and control references as they are set at that
// moment.
BoosterController::Stock BoosterController::FreezeStock() const {
    return {Keys::FreezePower, freezeBoosterCost, "Freeze Power Up", freezeFreeBoxBtn, freezeFreeBoosterTxt};
}

BoosterController::Stock BoosterController::JumpStock() const {
    return {Keys::JumpPower, jumpBoosterCost, "Jump Power Up", jumpFreeBoxBtn, jumpFreeBoosterTxt};
}

BoosterController::Stock BoosterController::ExpandStock() const {
    return {Keys::ExpandPower, expandBoosterCost, "Expansion Power Up", expandFreeBoxBtn,
            expandFreeBoosterTxt};
}

GameplayController* BoosterController::Clock() {
    if (!gameplayController)
        gameplayController = Engine::FindObjectOfType<GameplayController>();
    return gameplayController.Get();
}

// A key that was never stored counts as 0, which hides the free box. The label is written either
// way: a count of 3 gives "x3".
void BoosterController::RefreshStock(const Stock& stock) const {
    const int count = Prefs::GetInt(stock.key, 0);
    ShowControl(stock.freeBox, count > 0);
    SetLabel(stock.freeLabel, std::string(StockPrefix) + std::to_string(count));
}

// The three expand controls switch together: off after a widening, on again at the next level
// set-up.
void BoosterController::SetExpandControlsInteractable(bool interactable) {
    SetInteractable(expandBoosterBtn, interactable);
    SetInteractable(expandPriceBtn, interactable);
    SetInteractable(expandFreeBoxBtn, interactable);
}

void BoosterController::SetBoosters() {
    // The jump flag is static and only a tap disarms it. A level that ended armed (the clock ran out, the
    // player gave up) would leave it set, and the new level would then treat the jump as busy and lock
    // every booster with no tap left to free them; so each level starts disarmed, with press-hold input.
    JumpPowerUp::ResetJumpPowerUp();
    startJumpTimer = false;
    SetObjectActive(hintTutorialPnl, false);

    // The click handlers and NewBoosterUnlock compare against this copy and not the store, so this
    // method has to run before them in each level.
    currentLevel = CabinoraGameController::CurrentLevelNumber();
    const int level = currentLevel;

    SetLabel(freezeBoosterLevelTxt, std::string(LevelPrefix) + std::to_string(freezeBoosterLevel));
    SetLabel(jumpBoosterLevelTxt, std::string(LevelPrefix) + std::to_string(jumpBoosterLevel));
    SetLabel(expandBoosterLevelTxt, std::string(LevelPrefix) + std::to_string(expandBoosterLevel));
    SetLabel(freezeBoosterCostTxt, std::to_string(freezeBoosterCost));
    SetLabel(jumpBoosterCostTxt, std::to_string(jumpBoosterCost));
    SetLabel(expandBoosterCostTxt, std::to_string(expandBoosterCost));

    // With the freeze level at 4, the lock shows on level 3, and on level 4 until the first use
    // marks the tutorial done; on level 5 the comparison alone removes it. The lock is only a
    // picture: the click handlers test the level themselves.
    SetObjectActive(freezeBoosterLock, freezeBoosterLevel >= level && !TutorialDone(Keys::FreezeTutorial));
    SetObjectActive(jumpBoosterLock, jumpBoosterLevel >= level && !TutorialDone(Keys::JumpTutorial));
    // No finished tutorial is stored for expand, so at its own level the lock returns at every
    // set-up and goes when the booster is activated.
    SetObjectActive(expandBoosterLock, expandBoosterLevel >= level);

    RefreshStock(FreezeStock());
    RefreshStock(JumpStock());
    RefreshStock(ExpandStock());

    SetExpandControlsInteractable(true);
    _expandedThisLevel = false;

    SetObjectActive(tapOnSeat, false);
    // Off before on, so an object left active by the previous level is activated afresh on a party
    // level.
    SetObjectActive(partyAnimation, false);
    SetObjectActive(partyAnimation, CabinoraGameController::IsPartyLevel(level));
}

// Opens one pop-up at most, as the branches exclude each other. Freeze and jump stay quiet once
// their tutorial is stored as done; expand has no such record and announces itself whenever play
// starts on its level.
void BoosterController::NewBoosterUnlock() {
    const int level = currentLevel;
    if (level > expandBoosterLevel)
        return;
    if (level == freezeBoosterLevel && !TutorialDone(Keys::FreezeTutorial)) {
        StatesHandlerEvent::SetUIState(UIStates::FreezeTutorial);
        SetObjectActive(freezePopUp, true);
    } else if (level == jumpBoosterLevel && !TutorialDone(Keys::JumpTutorial)) {
        StatesHandlerEvent::SetUIState(UIStates::JumpTutorial);
        SetObjectActive(jumpPopUp, true);
    } else if (level == expandBoosterLevel) {
        StatesHandlerEvent::SetUIState(UIStates::ExpandTutorial);
        SetObjectActive(expandPopUp, true);
    } else if (level == greyLevel) {
        StatesHandlerEvent::SetUIState(UIStates::GraySeatPopup);
        SetObjectActive(greySeatPopUp, true);
    }
}

// Stock goes before coins, and an ad is considered only when payable is false. The result tells
// the caller which way was taken, so it can adjust its own controls.
BoosterController::Payment BoosterController::PayOrOffer(const Stock& stock, bool payable, bool adAllowed,
                                                         void (BoosterController::*activate)()) {
    // Neither the price nor the stock is checked again here. The callers fold CanAfford into
    // payable, so when the count is 0 the coins are known to cover the cost.
    if (payable) {
        const int count = Prefs::GetInt(stock.key, 0);
        Payment payment = Payment::FreeStock;
        if (count > 0) {
            Prefs::SetInt(stock.key, count - 1);
            Prefs::Save();
            RefreshStock(stock);
        } else {
            payment = Payment::Coins;
            // With no stock, 350 coins and a cost of 300, 50 coins are stored. The new balance
            // must be in the store before UpdateCoins is called.
            Prefs::SetInt(Keys::Coins, Prefs::GetInt(Keys::Coins, 0) - stock.cost);
            Prefs::Save();
            UILauncher::UpdateCoins();
            KvAnalyticsEvent::EconomyEvent(std::make_shared<const EconomyAnalyticsData>(
                stock.cost, "Coins", "In Game Currency", nullptr, 0.0f, stock.purchaseName, nullptr, nullptr,
                "General"));
        }
        (this->*activate)();
        return payment;
    }
    // A booster that is usable but not affordable gets past this test in the AdsDriven economy.
    // One that is locked or busy has adAllowed false and costs the player neither coins nor an ad.
    if (CurrentEconomy() != GameEconomy::AdsDriven || !adAllowed)
        return Payment::None;
    // The reward may come much later, so the callback holds a reference it can test instead of a
    // bare this; if the controller is gone by then, the reward does nothing.
    const Engine::Ref<BoosterController> self(this);
    KvAdsEvent::ShowRewarded(
        [self, activate] {
            if (BoosterController* boosters = self.Get())
                (boosters->*activate)();
        },
        nullptr);
    // Means that an ad was asked for, not that the booster has run.
    return Payment::RewardedAd;
}

namespace {

// Either source is enough, and coins equal to the cost suffice: 300 coins buy a booster priced at
// 300.
bool CanAfford(std::string_view stockKey, int cost) {
    return Prefs::GetInt(Keys::Coins, 0) >= cost || Prefs::GetInt(stockKey, 0) > 0;
}

} // namespace

void BoosterController::OnClickFreezeBooster() {
    if (!CanUseBoosters())
        return;
    // A paid freeze needs a running clock that is not already frozen, and no armed jump. The
    // tutorial's free use skips these tests, which is why the activation starts the clock itself.
    const bool usable = currentLevel >= freezeBoosterLevel && GameplayController::startGameTime &&
                        !GameplayController::startFreezeTime && !JumpPowerUp::jumpEnabled;
    PayOrOffer(FreezeStock(), usable && CanAfford(Keys::FreezePower, freezeBoosterCost), usable,
               &BoosterController::ActivateFreezeBooster);
}

void BoosterController::OnClickJumpBooster() {
    if (!CanUseBoosters())
        return;
    // The passenger query comes last, so its event is raised only when the level and the jump flag
    // already allow a use.
    const bool usable = currentLevel >= jumpBoosterLevel && !JumpPowerUp::jumpEnabled && HasFrontPassenger();
    PayOrOffer(JumpStock(), usable && CanAfford(Keys::JumpPower, jumpBoosterCost), usable,
               &BoosterController::ActivateJumpBooster);
}

void BoosterController::OnClickExpandBooster() {
    if (!CanUseBoosters())
        return;
    const bool usable =
        currentLevel >= expandBoosterLevel && !JumpPowerUp::jumpEnabled && !_expandedThisLevel;
    const Stock stock = ExpandStock();
    // For stock and coins the activation has already run when the switch is reached, so the cases
    // only choose between the price button and the free box.
    switch (PayOrOffer(stock, usable && CanAfford(stock.key, stock.cost), usable,
                       &BoosterController::ActivateExpandBooster)) {
    case Payment::Coins:
        ShowControl(expandBoosterBtn, true);
        ShowControl(expandFreeBoxBtn, false);
        break;
    case Payment::FreeStock: {
        // Read again because the payment has just lowered it: from 1 to 0 the price button takes
        // the place of the free box, from 3 to 2 the free box stays.
        const int count = Prefs::GetInt(stock.key, 0);
        ShowControl(expandBoosterBtn, count <= 0);
        ShowControl(expandFreeBoxBtn, count > 0);
        break;
    }
    case Payment::None:
    case Payment::RewardedAd:
        break;
    }
}

void BoosterController::ActivateFreezeBooster() {
    SetObjectActive(freezeBoosterLock, false);
    if (GameplayController* clock = Clock()) {
        // Started before it is frozen, since the free use can come while the clock is still idle.
        clock->StartGameTime();
        clock->FreezeTime(FreezeSeconds);
    } else {
        Engine::Log::Warning("Freeze booster: no level clock to freeze", this);
    }
    // The gauge counts down on its own in Update and does not ask the clock; both are given the
    // same FreezeSeconds.
    freezeTimer = FreezeSeconds;
    if (Engine::Image* gauge = freezeTimerImage.Get()) {
        gauge->GetGameObject().SetActive(true);
        gauge->SetFillAmount(1.0f);
    }
    startfreezeTimer = true;
    CabinoraGameController::AddFreezePowerUpCount();
    RaisePowerUpUsed("freezetime_used", CabinoraGameController::FreezePowerUpUsedCount());
    // Stored on a paid use as well as a free one, so any first freeze ends the tutorial and keeps
    // the lock off in later set-ups.
    Prefs::SetString(Keys::FreezeTutorial, Keys::TutorialDone);
    Prefs::Save();
}

void BoosterController::ActivateJumpBooster() {
    SetObjectActive(jumpBoosterLock, false);
    // Update waits for jumpEnabled to fall while this is set. If arming leaves the flag false, the
    // next Update treats the jump as ended and hides the hint and the hand.
    startJumpTimer = true;
    JumpPowerUpEvent::EnablePowerUp();
    CabinoraGameController::AddJumpPowerUpCount();
    RaisePowerUpUsed("jump_used", CabinoraGameController::JumpPowerUpUsedCount());
    Prefs::SetString(Keys::JumpTutorial, Keys::TutorialDone);
    Prefs::Save();
}

void BoosterController::ActivateExpandBooster() {
    // A rewarded ad can pay out after the cabin was already widened; the test here stops the
    // second column, which the click handler's own check cannot do.
    if (_expandedThisLevel)
        return;
    _expandedThisLevel = true;
    SetObjectActive(expandBoosterLock, false);
    if (GridManager* grid = GridManager::Instance())
        grid->AddColumn();
    else
        Engine::Log::Warning("Expand booster: no grid to widen", this);
    SetExpandControlsInteractable(false);
    CabinoraGameController::AddExpandPowerUpCount();
    RaisePowerUpUsed("expand_used", CabinoraGameController::ExpandPowerUpUsedCount());
}

// Restores the UI state from before the pop-up, then activates without going through PayOrOffer,
// so stock and coins stay untouched.
void BoosterController::OnClickFreezeBoosterFree() {
    StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
    ActivateFreezeBooster();
}

void BoosterController::OnClickJumpBoosterFree() {
    if (Engine::GameObject* hand = tapOnSeat.Get()) {
        if (const Engine::Camera* camera = Engine::Camera::Main()) {
            // The cell is turned into a world point, then into screen coordinates. Depth is
            // dropped below, because the hand lies flat in screen space. Without a main camera the
            // hand keeps its old place but is still shown.
            const glm::vec3 seat = GridManager::CellToWorldPosition(TutorialSeatCell) + TutorialHandOffset;
            const glm::vec3 screen = camera->WorldToScreenPoint(seat);
            hand->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
        }
        // Placed to be seen: the hand is what the tutorial shows; the jump's end hides it again.
        hand->SetActive(true);
    }
    StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
    ActivateJumpBooster();
}

void BoosterController::OnClickExpandBoosterFree() {
    StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
    ActivateExpandBooster();
}

void BoosterController::ShowTutorialHint() {
    StartRoutine(ShowHintAfterDelay());
}

Engine::Routine BoosterController::ShowHintAfterDelay() {
    // Real time, so a changed time scale does not stretch the wait. The test follows the wait, so
    // the jump may also be armed during these 0.35 seconds.
    co_await Engine::WaitForSecondsRealtime(HintDelay);
    // The hint belongs to the jump armed with it: once that jump has ended (or never armed), showing it
    // would leave it up for the rest of the level, since only the jump's end takes it down.
    if (startJumpTimer && JumpPowerUp::jumpEnabled)
        SetObjectActive(hintTutorialPnl, true);
}

void BoosterController::ClosePopPanel(Engine::TweenAnimation* closeDialogue) {
    // The dialogue is optional: with null there is no animation, and the pop-ups still close after
    // the same delay.
    if (closeDialogue)
        closeDialogue->PlayBackwards();
    StartRoutine(ClosePopUpsAfterDelay());
}

Engine::Routine BoosterController::ClosePopUpsAfterDelay() {
    co_await Engine::WaitForSecondsRealtime(PanelCloseDelay);
    // Must come before the pop-ups are hidden, as ActiveSelf would then be false. The free-use
    // handlers of the other three pop-ups restore the state themselves.
    if (const Engine::GameObject* grey = greySeatPopUp.Get(); grey && grey->ActiveSelf())
        StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
    SetObjectActive(freezePopUp, false);
    SetObjectActive(jumpPopUp, false);
    SetObjectActive(expandPopUp, false);
    SetObjectActive(greySeatPopUp, false);
}

void BoosterController::Update() {
    if (startfreezeTimer) {
        freezeTimer -= Engine::Time::DeltaTime();
        // The fill is the share of time left: 3.5 seconds of 7 gives 0.5. The last step may fall
        // below zero, but the gauge is hidden in that same frame.
        if (Engine::Image* gauge = freezeTimerImage.Get())
            gauge->SetFillAmount(freezeTimer / FreezeSeconds);
        if (freezeTimer <= 0.0f) {
            startfreezeTimer = false;
            if (Engine::Image* gauge = freezeTimerImage.Get())
                gauge->GetGameObject().SetActive(false);
        }
    }
    // Catches the end of a jump by polling: it was armed from here and the static flag has since
    // dropped. Clearing startJumpTimer makes the clean-up run once per jump.
    if (startJumpTimer && !JumpPowerUp::jumpEnabled) {
        startJumpTimer = false;
        SetObjectActive(hintTutorialPnl, false);
        SetObjectActive(tapOnSeat, false);
    }
}

} // namespace InteractiveComponents
