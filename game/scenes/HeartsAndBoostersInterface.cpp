// The hearts' and boosters' widgets and their wiring to the hearts and booster controllers.
#include "game/scenes/HeartsAndBoostersInterface.h"

#include "game/interactive_components/scripts/NotificationHandler.h"
#include "game/scenes/BoosterBadges.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "game/scripts/boosters/ExpansionPowerUpButton.h"
#include "game/scripts/boosters/FreezePowerUpButton.h"
#include "game/scripts/boosters/JumpPowerUpButton.h"
#include "game/scripts/interface/CoinsVsRewardedVideoHandler.h"
#include "game/scripts/interface/GiveUpButton.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"

#include <string>
#include <vector>

using InteractiveComponents::BoosterController;
using InteractiveComponents::LivesController;

namespace {

// Tuning values.
constexpr int RefillMinutes = 30;
// Handed unchanged to the lives controller as totalInfinityMinutes. It is separate from
// RefillMinutes although both are 30 now, so changing one leaves the other alone.
constexpr int InfinityMinutes = 30;
constexpr int RefillPrice = 900;
// These four levels are only copied into the booster controller, which does the comparing. Nothing
// in the building code below depends on the level being played, so every booster, lock and pop-up
// is built each time.
constexpr int FreezeLevel = 4;
constexpr int JumpLevel = 6;
constexpr int ExpandLevel = 12;
constexpr int GreySeatLevel = 10;
// Each cost is used twice: the booster controller receives it as the price, and MakeBooster passes
// it to the handler that picks between the price box and the ad badge. Keep both fed from the same
// constant, or the badge and the charge could disagree.
constexpr int FreezeCost = 300;
constexpr int JumpCost = 400;
constexpr int ExpandCost = 500;
const std::vector<std::string> ReminderTexts = {
    "Your seat is waiting! Come back and board the next flight.",
    "Passengers are lining up. Help them find their seats!",
    "A new cabin is ready for take-off.",
};

constexpr glm::vec2 RefillDialogue{900.0f, 900.0f};
constexpr glm::vec2 PopUpDialogue{900.0f, 900.0f};
// Shared by the main actions of the refill panels, the give-up dialogue and the pop-ups. The
// quieter close and keep-playing buttons use 420 by 110 instead.
constexpr glm::vec2 WideButton{620.0f, 150.0f};
constexpr float RefillColumnWidth = 300.0f;
constexpr glm::vec2 RefillPriceAt{-30.0f, 0.0f};
constexpr glm::vec2 RefillCoinAt{85.0f, 0.0f};
constexpr glm::vec2 BoosterSize{220.0f, 180.0f};
constexpr float BoosterIconSide = 96.0f;
// Measured from the middle of the booster button. The button is 180 high, so its lower edge is at
// -90; a badge 56 high centred on -56 covers -84 to -28 and stays inside. The icon, 96 high and
// centred on 24, ends at -24, which leaves 4 units between the two.
constexpr glm::vec2 BadgeAt{0.0f, -56.0f};
constexpr glm::vec2 BadgeSize{170.0f, 56.0f};
// Distance between button centres. With buttons 220 wide this leaves a gap of 80, so a wider
// BoosterSize has to be checked against it.
constexpr float BoosterSpacing = 300.0f;

// Zero alpha makes a button that is pressed but not seen. It is laid over the heart count in the
// menu's top bar.
const Engine::Color Clear{1.0f, 1.0f, 1.0f, 0.0f};
const Engine::Color LockColor{0.16f, 0.18f, 0.26f, 0.94f};
const Engine::Color FreezeColor{0.45f, 0.8f, 1.0f, 1.0f};
const Engine::Color JumpColor{0.95f, 0.55f, 0.2f, 1.0f};
const Engine::Color ExpandColor{0.5f, 0.8f, 0.35f, 1.0f};
// Partly transparent, so the booster's picture still shows through the gauge while it is drawn
// over the button.
const Engine::Color GaugeColor{0.6f, 0.9f, 1.0f, 0.6f};

// A label in the dark text colour for the light dialogue boxes. Its height is fixed at 110 and its
// width defaults to 800, which fits the 900 wide dialogues; the two-column refill rows pass a
// narrower width.
Engine::Text* DarkLabel(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                        std::string text, int fontSize, float width = 800.0f) {
    Engine::Text* label = SceneUi::Label(name, parent, position, {width, 110.0f}, std::move(text), fontSize);
    label->SetColor(ShellPalette::DarkText);
    return label;
}

// The dialogue box of a modal made by SceneUi::MakeModal: the panel's first child.
Engine::GameObject* DialogueOf(Engine::GameObject& panel) {
    // A panel without children stands in for its own dialogue, so callers always get an object to
    // build on. With a modal, the result depends on the dialogue staying the first child: anything
    // inserted before it would receive the widgets instead.
    const auto& children = panel.GetTransform().Children();
    return children.empty() ? &panel : &children.front()->GetGameObject();
}

// Connects a button to a controller without tying their lifetimes together. The listener holds a
// Ref and its own copy of the action, and looks the target up at each press; if the target is
// gone, the press does nothing. Objects the action itself captures need the same care, which is
// why the callers below capture tweens and the clock as Refs too.
template <class T, class F> void Bind(Engine::Button& button, T* target, F action) {
    const Engine::Ref<T> ref(target);
    button.onClick.Add([ref, action] {
        if (T* t = ref.Get())
            action(*t);
    });
}

// The widgets of one refill panel that the lives controller must reach later. The function below
// is run once for the menu and once for gameplay, and each run returns its own set.
struct RefillParts {
    Engine::Text* hearts = nullptr;
    Engine::Text* timer = nullptr;
    Engine::Text* price = nullptr;
    Engine::Button* coins = nullptr;
    Engine::Button* rewarded = nullptr;
};

// Fills an existing panel and binds its three buttons to the given controller. It does not store
// the widgets in the controller, because the fields differ between the menu and gameplay panels;
// the caller does that from the returned parts.
RefillParts FillRefillPanel(Engine::GameObject& panel, LivesController& lives) {
    Engine::GameObject& dialogue = *DialogueOf(panel);
    RefillParts parts;
    // The captions sit at x -150 and the values at 150, each 300 wide, so the columns meet at 0
    // without overlapping: -300 to 0 and 0 to 300.
    DarkLabel("HeartsCaption", dialogue, {-150.0f, 220.0f}, "Hearts", 52, RefillColumnWidth);
    parts.hearts = DarkLabel("HeartsLabel", dialogue, {150.0f, 220.0f}, "0", 64, RefillColumnWidth);
    DarkLabel("TimerCaption", dialogue, {-150.0f, 110.0f}, "Full in", 44, RefillColumnWidth);
    parts.timer = DarkLabel("TimerLabel", dialogue, {150.0f, 110.0f}, "MAX", 52, RefillColumnWidth);
    // The caption is left empty because the price label and coin icon are added as children of the
    // button.
    parts.coins = SceneUi::MakeButton("RefillWithCoinsButton", dialogue, {0.0f, -40.0f}, WideButton, "",
                                      ShellPalette::GreenButton);
    // The price reads as coins: the number, then a coin beside it.
    Engine::GameObject& coins = parts.coins->GetGameObject();
    parts.price = SceneUi::Label("Price", coins, RefillPriceAt, {300.0f, 100.0f}, "", 48);
    SceneUi::Icon("CoinIcon", coins, RefillCoinAt, 56.0f, "coin");
    parts.rewarded = SceneUi::MakeButton("RefillWithAdButton", dialogue, {0.0f, -210.0f}, WideButton,
                                         "Watch ad: +1 heart", ShellPalette::BlueButton);
    Engine::Button* close = SceneUi::MakeButton("CloseButton", dialogue, {0.0f, -370.0f}, {420.0f, 110.0f},
                                                "Close", ShellPalette::GreyButton);

    Bind(*parts.coins, &lives, [](LivesController& l) { l.RefillLivesWithCoins(); });
    Bind(*parts.rewarded, &lives, [](LivesController& l) { l.GetExtraLifeRewardClick(); });
    // The tween is looked up once here but resolved at the press. A dialogue without a tween, or
    // one whose tween has gone, passes null to CloseHeartRefillPanel.
    const Engine::Ref<Engine::TweenAnimation> tween(dialogue.GetComponent<Engine::TweenAnimation>());
    Bind(*close, &lives, [tween](LivesController& l) { l.CloseHeartRefillPanel(tween.Get()); });
    return parts;
}

// What MakeBooster hands back for wiring. The price and free boxes are buttons because they
// receive presses of their own; the ad box is a plain object because it takes none.
struct BoosterParts {
    Engine::Button* button = nullptr;
    Engine::GameObject* lock = nullptr;
    Engine::Text* levelLabel = nullptr;
    Engine::Text* costLabel = nullptr;
    Engine::Button* priceBox = nullptr;
    Engine::GameObject* adBox = nullptr;
    Engine::Button* freeBox = nullptr;
    Engine::Text* freeLabel = nullptr;
};

// A booster button: its picture, one badge spot at the bottom (price, ad or free uses) and the lock over
// all of it. BoosterBadges keeps a single state in view.
BoosterParts MakeBooster(const std::string& name, Engine::GameObject& bar, float x, Engine::Color color,
                         const std::string& icon, int cost) {
    BoosterParts parts;
    parts.button = SceneUi::MakeButton(name + "Button", bar, {x, 0.0f}, BoosterSize, "", color);
    Engine::GameObject& button = parts.button->GetGameObject();
    SceneUi::Icon("Icon", button, {0.0f, 24.0f}, BoosterIconSide, icon);

    // Price box and ad badge share one group, so they can be shown or hidden together against the
    // free badge. Two choices are thus kept apart: CoinsVsRewardedVideoHandler picks price or ad
    // inside this group, and BoosterBadges picks between this group, the free one and the lock.
    Engine::GameObject* offer = SceneUi::Stretched("Offer", button);
    auto* offerGroup = offer->AddComponent<Engine::CanvasGroup>();
    parts.priceBox = SceneUi::MakeButton("PriceBox", *offer, BadgeAt, BadgeSize, "", ShellPalette::Navy);
    SceneUi::Icon("Coin", parts.priceBox->GetGameObject(), {-50.0f, 0.0f}, 44.0f, "coin");
    parts.costLabel =
        SceneUi::Label("Cost", parts.priceBox->GetGameObject(), {22.0f, 0.0f}, {110.0f, 56.0f}, "", 36);
    // Where the coins fall short (ads-driven economy only) a rewarded ad pays instead, and the price box
    // gives way to this badge. It starts hidden: without ads the price box is all there is. It takes no
    // touch of its own, so a tap reaches the booster, whose interactable state already covers the case.
    Engine::Image* adBadge =
        SceneUi::MakeImage("AdBox", *offer, BadgeAt, BadgeSize, ShellPalette::BlueButton, "rewarded_ad");
    adBadge->SetRaycastTarget(false);
    SceneUi::Label("Caption", adBadge->GetGameObject(), {22.0f, 0.0f}, {110.0f, 56.0f}, "AD", 36);
    parts.adBox = &adBadge->GetGameObject();
    parts.adBox->SetActive(false);
    auto* coinsOrAd = button.AddComponent<CoinsVsRewardedVideoHandler>();
    coinsOrAd->requiredCoins = cost;
    coinsOrAd->enableOnCoinsAvailability = &parts.priceBox->GetGameObject();
    coinsOrAd->enableOnNoCoinsAvailability = parts.adBox;

    // Occupies the same badge spot as the offer, so the two must not be in view together. Its own
    // group lets BoosterBadges handle it separately from the free box's active state.
    Engine::GameObject* free = SceneUi::Stretched("Free", button);
    auto* freeGroup = free->AddComponent<Engine::CanvasGroup>();
    parts.freeBox = SceneUi::MakeButton("FreeBox", *free, BadgeAt, BadgeSize, "", ShellPalette::GreenButton);
    parts.freeLabel =
        SceneUi::Label("Stock", parts.freeBox->GetGameObject(), {0.0f, 0.0f}, BadgeSize, "", 36);

    // The lock covers the booster until it is unlocked (and, for freeze and jump, first used).
    Engine::Image* lock = SceneUi::MakeImage("Lock", button, {0.0f, 0.0f}, BoosterSize, LockColor,
                                             std::string(SceneUi::RoundedSprite));
    // Sliced drawing keeps the sprite's rounded corners at their own size while the middle
    // stretches to 220 by 180.
    lock->SetType(Engine::ImageType::Sliced);
    parts.lock = &lock->GetGameObject();
    SceneUi::Icon("Padlock", *parts.lock, {0.0f, 24.0f}, BoosterIconSide, "lock");
    parts.levelLabel = SceneUi::Label("UnlockLevel", *parts.lock, BadgeAt, {200.0f, 56.0f}, "", 38);

    // The four references are set before Apply runs, so the first state is worked out with all of
    // them in place. Keep the call last when adding fields.
    auto* badges = button.AddComponent<BoosterBadges>();
    badges->lock = parts.lock;
    badges->freeBox = &parts.freeBox->GetGameObject();
    badges->offerGroup = offerGroup;
    badges->freeGroup = freeGroup;
    badges->Apply();
    return parts;
}

// A pop-up announcing a booster: its use control gets the first use free, then the pop-up closes.
Engine::Button* MakePopUp(const std::string& name, Engine::GameObject& root, const std::string& title,
                          const std::string& text, const std::string& useCaption, BoosterController& boosters,
                          Engine::GameObject*& panelOut, void (BoosterController::*use)(),
                          bool withHint = false) {
    // The panel goes back to the caller through panelOut, which is overwritten on each call, while
    // the use button is the return value.
    SceneUi::Modal modal = SceneUi::MakeModal(name, root, PopUpDialogue, title);
    panelOut = modal.panel;
    DarkLabel("Text", *modal.dialogue, {0.0f, 80.0f}, text, 44);
    Engine::Button* button = SceneUi::MakeButton("UseButton", *modal.dialogue, {0.0f, -250.0f}, WideButton,
                                                 useCaption, ShellPalette::GreenButton);
    const Engine::Ref<Engine::TweenAnimation> tween(modal.dialogueTween);
    // The booster action is captured as a member function pointer, so one listener serves all the
    // pop-ups. The order is use, then hint, then close.
    Bind(*button, &boosters, [tween, use, withHint](BoosterController& b) {
        // Null for an announcement with nothing to try, such as the grey seats one; its button
        // then only closes the pop-up.
        if (use)
            (b.*use)();
        if (withHint)
            b.ShowTutorialHint();
        b.ClosePopPanel(tween.Get());
    });
    return button;
}

} // namespace

// Creates the objects that exist apart from any widget. The interface builder below fetches the
// booster controller through Instance() rather than creating it, whereas it makes the lives
// controller itself.
void BuildHeartsAndBoostersServices() {
    auto* notifications =
        Engine::GameObject::Create("NotificationHandler")->AddComponent<NotificationHandler>();
    notifications->notificationStrings = ReminderTexts;
    Engine::GameObject::Create("BoosterController")->AddComponent<BoosterController>();
}

// Builds everything in two passes, hearts then boosters, and fills the controllers' fields as it
// goes. All eight slots are checked before anything is created, so a missing one leaves the scene
// untouched and returns a default-constructed result; past that check the slots are used without
// further tests.
HeartsAndBoostersInterface BuildHeartsAndBoostersInterface(const HeartsAndBoostersSlots& slots) {
    HeartsAndBoostersInterface ui;
    if (!slots.menuTopBar || !slots.menuHeartsLabel || !slots.menuRefillPanel || !slots.gameplayRefillPanel ||
        !slots.gameplayRoot || !slots.boosterBar || !slots.gameplayHud || !slots.clock) {
        Engine::Log::Error("Hearts and boosters interface: a slot is missing; nothing built");
        return ui;
    }
    Engine::GameObject& topBar = *slots.menuTopBar;
    Engine::GameObject& gameplay = *slots.gameplayRoot;
    Engine::GameObject& hud = *slots.gameplayHud;

    // ---- Hearts -------------------------------------------------------------------------------------
    LivesController* lives = Engine::GameObject::Create("LivesController")->AddComponent<LivesController>();
    ui.lives = lives;
    lives->totalRefillMinutes = RefillMinutes;
    lives->totalInfinityMinutes = InfinityMinutes;
    lives->refillHeartsPrice = RefillPrice;
    lives->livesTxt = slots.menuHeartsLabel;
    lives->refillTimerTxt =
        SceneUi::Label("HeartsTimer", topBar, {-330.0f, -60.0f}, {200.0f, 50.0f}, "MAX", 32);
    // The heart count itself opens the panel, and so does the plus beside it.
    Engine::Button* openMain =
        SceneUi::MakeButton("OpenRefillArea", topBar, {-385.0f, 0.0f}, {250.0f, 160.0f}, "", Clear);
    Engine::Button* openPlus = SceneUi::MakeButton("OpenRefillButton", topBar, {-220.0f, 0.0f},
                                                   {70.0f, 70.0f}, "+", ShellPalette::GreenButton);
    lives->refillLivesbtnMain = openMain;
    lives->refillLivesbtn = openPlus;
    Bind(*openMain, lives, [](LivesController& l) { l.RefillLivesPanel(true); });
    Bind(*openPlus, lives, [](LivesController& l) { l.RefillLivesPanel(true); });

    // Two identical panels with separate widgets, both driven by the one lives controller. It has
    // a pair of fields for each part, and the assignments below must keep menu parts and gameplay
    // parts on their own sides.
    const RefillParts menuRefill = FillRefillPanel(*slots.menuRefillPanel, *lives);
    const RefillParts gameRefill = FillRefillPanel(*slots.gameplayRefillPanel, *lives);
    lives->refillLivesPanel = slots.menuRefillPanel;
    lives->refillLivesGameplayPanel = slots.gameplayRefillPanel;
    lives->heartsToRefillTxt = menuRefill.hearts;
    lives->heartsToRefillGameplayTxt = gameRefill.hearts;
    lives->refillPopupTimerTxt = menuRefill.timer;
    lives->refillPopupTimerGameplayTxt = gameRefill.timer;
    lives->refillHeartsPriceTxt = menuRefill.price;
    lives->refillHeartsPriceGameplayTxt = gameRefill.price;
    lives->refillBtnMain = menuRefill.coins;
    lives->refillBtnGameplay = gameRefill.coins;
    // Despite the similar names, these two hold the rewarded-ad buttons; the coin buttons are in
    // the two fields above.
    lives->getRefillBtnMain = menuRefill.rewarded;
    lives->getRefillGameplay = gameRefill.rewarded;

    // Give-up confirmation: accepting ends the level as lost, costs the heart and returns to the menu.
    SceneUi::Modal giveUp = SceneUi::MakeModal("GiveUpLifePanel", gameplay, {900.0f, 800.0f}, "GIVE UP?");
    ui.giveUpLifePanel = giveUp.panel;
    lives->giveUpLifePanel = giveUp.panel;
    DarkLabel("Text", *giveUp.dialogue, {0.0f, 120.0f}, "You will lose a heart.", 48);
    ui.giveUpButton = SceneUi::MakeButton("GiveUpButton", *giveUp.dialogue, {0.0f, -60.0f}, WideButton,
                                          "Give up", ShellPalette::RedButton);
    ui.giveUpButton->GetGameObject().AddComponent<GiveUpButton>();
    const Engine::Ref<InteractiveComponents::GameplayController> clock(slots.clock);
    // The heart is given up before the move to the menu. If the clock has gone by then, the heart
    // is still spent and only the return to the menu is skipped; if the lives controller has gone,
    // neither step runs.
    Bind(*ui.giveUpButton, lives, [clock](LivesController& l) {
        l.GiveUpLife();
        if (auto* c = clock.Get())
            c->GoToMenu();
    });
    ui.keepPlayingButton = SceneUi::MakeButton("KeepPlayingButton", *giveUp.dialogue, {0.0f, -240.0f},
                                               {420.0f, 110.0f}, "Keep playing", ShellPalette::GreyButton);
    const Engine::Ref<Engine::TweenAnimation> giveUpTween(giveUp.dialogueTween);
    Bind(*ui.keepPlayingButton, lives,
         [giveUpTween](LivesController& l) { l.CloseGiveUpPanelNoThanks(giveUpTween.Get()); });
    // Completes the link in the other direction, so the gameplay controller can reach the lives
    // controller just built.
    slots.clock->livesController = lives;

    // ---- Boosters -----------------------------------------------------------------------------------
    BoosterController* boosters = BoosterController::Instance();
    // The controller is dereferenced on the next line, so one must already exist when this point
    // is reached.
    ui.boosters = boosters;
    BoosterController& b = *boosters;
    b.freezeBoosterLevel = FreezeLevel;
    b.jumpBoosterLevel = JumpLevel;
    b.expandBoosterLevel = ExpandLevel;
    b.greyLevel = GreySeatLevel;
    b.freezeBoosterCost = FreezeCost;
    b.jumpBoosterCost = JumpCost;
    b.expandBoosterCost = ExpandCost;
    b.gameplayController = slots.clock;

    Engine::GameObject& bar = *slots.boosterBar;
    // The centres are at -300, 0 and 300, so the buttons cover -410 to -190, -110 to 110 and 190
    // to 410 across the bar.
    const BoosterParts freeze =
        MakeBooster("Freeze", bar, -BoosterSpacing, FreezeColor, "freeze", FreezeCost);
    const BoosterParts jump = MakeBooster("Jump", bar, 0.0f, JumpColor, "jump", JumpCost);
    const BoosterParts expand = MakeBooster("Expand", bar, BoosterSpacing, ExpandColor, "expand", ExpandCost);
    freeze.button->GetGameObject().AddComponent<FreezePowerUpButton>();
    jump.button->GetGameObject().AddComponent<JumpPowerUpButton>();
    expand.button->GetGameObject().AddComponent<ExpansionPowerUpButton>();
    ui.freezeButton = freeze.button;
    ui.jumpButton = jump.button;
    ui.expandButton = expand.button;
    // The price and free boxes lie on top of the booster and catch presses themselves, so all
    // three need the listener. The handler is not told which was pressed, which leaves the choice
    // between a paid and a free use to the controller. The ad badge is absent because presses pass
    // through it.
    for (Engine::Button* press : {freeze.button, freeze.priceBox, freeze.freeBox})
        Bind(*press, boosters, [](BoosterController& c) { c.OnClickFreezeBooster(); });
    for (Engine::Button* press : {jump.button, jump.priceBox, jump.freeBox})
        Bind(*press, boosters, [](BoosterController& c) { c.OnClickJumpBooster(); });
    for (Engine::Button* press : {expand.button, expand.priceBox, expand.freeBox})
        Bind(*press, boosters, [](BoosterController& c) { c.OnClickExpandBooster(); });

    b.freezeBoosterLock = freeze.lock;
    b.jumpBoosterLock = jump.lock;
    b.expandBoosterLock = expand.lock;
    b.freezeBoosterLevelTxt = freeze.levelLabel;
    b.jumpBoosterLevelTxt = jump.levelLabel;
    b.expandBoosterLevelTxt = expand.levelLabel;
    b.freezeBoosterCostTxt = freeze.costLabel;
    b.jumpBoosterCostTxt = jump.costLabel;
    b.expandBoosterCostTxt = expand.costLabel;
    b.freezeFreeBoxBtn = freeze.freeBox;
    b.jumpFreeBoxBtn = jump.freeBox;
    b.expandFreeBoxBtn = expand.freeBox;
    b.freezeFreeBoosterTxt = freeze.freeLabel;
    b.jumpFreeBoosterTxt = jump.freeLabel;
    b.expandFreeBoosterTxt = expand.freeLabel;
    // Expand also hands over its main button and price button; freeze and jump pass no such
    // references to the controller here.
    b.expandBoosterBtn = expand.button;
    b.expandPriceBtn = expand.priceBox;

    Engine::Image* gauge = SceneUi::MakeImage("FreezeGauge", freeze.button->GetGameObject(), {0.0f, 0.0f},
                                              {170.0f, 170.0f}, GaugeColor, "circle");
    // A radial fill draws the circle as a slice in proportion to the fill amount, so half full
    // shows half the disc. That lets the controller show the freeze time through this one image.
    gauge->SetType(Engine::ImageType::Filled);
    gauge->SetFillMethod(Engine::FillMethod::Radial360);
    gauge->SetRaycastTarget(false);
    gauge->GetGameObject().SetActive(false);
    b.freezeTimerImage = gauge;

    // One variable is reused for all four pop-ups, so each result must be copied into its
    // controller field before the next MakePopUp call replaces it.
    Engine::GameObject* panel = nullptr;
    MakePopUp("FreezePopUp", gameplay, "NEW BOOSTER: FREEZE", "Stop the clock for 7 seconds.", "Try it free",
              b, panel, &BoosterController::OnClickFreezeBoosterFree);
    b.freezePopUp = panel;
    // The only pop-up that asks for the tutorial hint: a jump still needs the player to choose a
    // seat.
    MakePopUp("JumpPopUp", gameplay, "NEW BOOSTER: JUMP", "Send the first passenger straight to a seat.",
              "Try it free", b, panel, &BoosterController::OnClickJumpBoosterFree, true);
    b.jumpPopUp = panel;
    MakePopUp("ExpandPopUp", gameplay, "NEW BOOSTER: EXPAND", "Widen the cabin by one column.", "Try it free",
              b, panel, &BoosterController::OnClickExpandBoosterFree);
    b.expandPopUp = panel;
    MakePopUp("GreySeatPopUp", gameplay, "GREY SEATS", "Grey seats can't be moved. Plan around them!", "OK",
              b, panel, nullptr);
    b.greySeatPopUp = panel;

    // The jump tutorial's hint and hand stand over the cabin without taking its taps, and under the panels.
    Engine::Image* hint =
        SceneUi::MakeImage("HintTutorialPanel", hud, {0.0f, 560.0f}, {900.0f, 140.0f}, ShellPalette::Bar);
    hint->SetRaycastTarget(false);
    SceneUi::Label("Text", hint->GetGameObject(), {0.0f, 0.0f}, {880.0f, 140.0f}, "Tap a glowing seat!", 48);
    hint->GetGameObject().SetActive(false);
    b.hintTutorialPnl = &hint->GetGameObject();
    Engine::Image* hand =
        SceneUi::MakeImage("TapOnSeat", hud, {0.0f, 0.0f}, {120.0f, 120.0f}, Engine::Color::White(), "hand");
    hand->SetRaycastTarget(false);
    hand->GetGameObject().SetActive(false);
    // The controller keeps direct pointers to the hand and the hint, both inactive from the start,
    // so it can show them without searching the scene.
    b.tapOnSeat = &hand->GetGameObject();

    Engine::Text* party =
        SceneUi::Label("PartyAnimation", hud, {0.0f, 700.0f}, {900.0f, 120.0f}, "PARTY PLANE!", 72);
    // At y 700 and 120 high the text covers 640 to 760, while the hint bar covers 490 to 630, so
    // the two do not overlap if both are shown.
    party->SetColor({1.0f, 0.4f, 0.8f, 1.0f});
    party->GetGameObject().SetActive(false);
    b.partyAnimation = &party->GetGameObject();
    return ui;
}
