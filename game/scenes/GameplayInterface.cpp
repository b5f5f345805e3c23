// The in-level interface and its wiring to the level clock.
#include "game/scenes/GameplayInterface.h"

#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "game/scripts/ads/OnSetEconomyEvent.h"
#include "game/scripts/interface/AffordableOffer.h"
#include "game/scripts/interface/SettingsButton.h"
#include "game/scripts/interface/UIOffsetHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace {

// Tuning values of the interface.
constexpr int LevelCompleteMultiplierLevel = 10;
const std::string ClockSprite = "clock_normal";
const std::string ClockWarningSprite = "clock_warning";
const std::string ContinueWithOfferSprite = "continue_small";
const std::string ContinuePlainSprite = "continue_wide";
const std::string WarningClip = "Pop";
const std::string IceBreakClip = "Click";
constexpr float WarningClipLength = 0.4f;
constexpr float IceBreakClipLength = 0.6f;
constexpr float PulseScale = 1.25f;
// Length of one way of the pulse; the clock label's tween runs out and back, so a whole pulse
// lasts 0.3 seconds.
constexpr float PulseHalfLength = 0.15f;
constexpr glm::vec2 TimeOutDialogueSize{900.0f, 900.0f};
constexpr glm::vec2 FailDialogueSize{900.0f, 800.0f};
constexpr glm::vec2 ResultsDialogueSize{900.0f, 850.0f};
constexpr glm::vec2 WideButton{620.0f, 150.0f};
// Both offsets are measured from the retry button's centre. The button reaches 310 to the right;
// the 56-wide heart covers 142 to 198, and the 110-wide cost box covers 190 to 300, so both stay
// on the button and clear of a short centred caption.
constexpr glm::vec2 RetryHeartAt{170.0f, 0.0f};
constexpr glm::vec2 RetryCostAt{245.0f, 0.0f};
constexpr glm::vec2 SettingsDialogueSize{900.0f, 900.0f};
constexpr glm::vec2 SwitchSize{260.0f, 120.0f};
constexpr glm::vec2 KnobSize{96.0f, 96.0f};
constexpr float KnobIconSide = 64.0f;
// With a 96-wide knob the resting knob covers 17 to 113 on its side of a track whose half width is
// 130, which leaves 17 units to the track's end. A larger knob or track needs this value worked
// out again.
constexpr float KnobTravel = 65.0f; // the knob's distance from the switch's centre
constexpr float KnobSlideLength = 0.2f;
constexpr glm::vec2 SettingsButtonSize{120.0f, 120.0f};
// Centre of a label box 440 wide, so the box runs from -390 to 50. The dialogue's left edge is at
// -450, and a switch centred at 220 begins at 90, which leaves 40 units between text and switch.
constexpr float SettingsLabelX = -170.0f;
constexpr float SettingsLabelWidth = 440.0f;
const std::string SettingsOpenedFromGameplay = "ClickFromGamePlay";
// A bottom banner of 50 device units on a 360-unit-wide screen, in the canvas's 1080-wide units.
constexpr glm::vec2 BannerClearance{0.0f, 150.0f};

const Engine::Color ClockColor{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color WarningColor{1.0f, 0.2f, 0.15f, 0.55f};
const Engine::Color IceColor{0.6f, 0.85f, 1.0f, 0.35f};
const Engine::Color SwitchOffColor{0.7f, 0.72f, 0.76f, 1.0f};
const Engine::Color KnobColor{1.0f, 1.0f, 1.0f, 1.0f};

// Builds a controller with one state, so an animator using it has nothing to switch between; the
// clock is stopped and started through the animator's speed instead.
std::shared_ptr<const Engine::AnimatorController> TickController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Tick", 1.0f, true);
    return controller;
}

// A SceneUi label recoloured for the light dialogues. The height is fixed at 110; the width
// defaults to 800, which fits inside the 900-wide dialogues, and the settings rows pass a narrower
// one to leave room for their switches.
Engine::Text* DarkLabel(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                        std::string text, int fontSize, float width = 800.0f) {
    Engine::Text* label = SceneUi::Label(name, parent, position, {width, 110.0f}, std::move(text), fontSize);
    label->SetColor(ShellPalette::DarkText);
    return label;
}

// One face of a switch: its track in the face's colour with the knob resting on the face's side. The
// knob slides in from the other side when the face's animation is restarted; it does not play by itself,
// so a face shown from the stored setting appears at rest.
struct SwitchFace {
    // The track object. The caption and the knob are its children, so switching this one object
    // shows or hides the whole face.
    Engine::GameObject* face = nullptr;
    Engine::TweenAnimation* knobSlide = nullptr;
};

// The knob carries the setting's picture in its on or off form.
SwitchFace MakeSwitchFace(const std::string& name, Engine::Toggle& toggle, bool on,
                          const std::string& knobIcon) {
    SwitchFace made;
    Engine::Image* track =
        SceneUi::MakeImage(name, toggle.GetGameObject(), {0.0f, 0.0f}, SwitchSize,
                           on ? ShellPalette::GreenButton : SwitchOffColor, on ? "switch_on" : "switch_off");
    // The track covers the toggle it is a child of, so it must take no touch itself; the knob
    // below is set the same way.
    track->SetRaycastTarget(false);
    made.face = &track->GetGameObject();
    // The sign of this one value mirrors the whole face. For the on face the knob rests at 65,
    // slides in from -65 and the caption sits at -39; for the off face it is -65, 65 and 39.
    const float side = on ? KnobTravel : -KnobTravel;
    SceneUi::Label("Caption", *made.face, {-side * 0.6f, 0.0f}, {120.0f, 80.0f}, on ? "ON" : "OFF", 36)
        ->SetColor(KnobColor);
    Engine::Image* knob =
        SceneUi::MakeImage("Knob", *made.face, {side, 0.0f}, KnobSize, KnobColor, "switch_knob");
    knob->SetRaycastTarget(false);
    SceneUi::Icon("Icon", knob->GetGameObject(), {0.0f, 0.0f}, KnobIconSide, knobIcon);

    auto* slide = knob->GetGameObject().AddComponent<Engine::TweenAnimation>();
    // A Vector tween has no target of its own: it reads and writes the knob's place through the
    // getter and setter given below, and without them the knob would not move.
    slide->animationType = Engine::TweenAnimationKind::Vector;
    // Starting from a fixed point makes each restart play the full slide, even when the knob
    // already rests at its end or was stopped halfway.
    slide->useFrom = true;
    slide->fromVector = glm::vec3(-side, 0.0f, 0.0f);
    slide->toVector = glm::vec3(side, 0.0f, 0.0f);
    slide->duration = KnobSlideLength;
    slide->autoPlay = false;
    // The panel stands over a paused level.
    slide->ignoreTimeScale = true;
    // The tween's callbacks hold a Ref and look it up at each call, so once the knob's rect is
    // gone the getter answers zero and the setter does nothing.
    const Engine::Ref<Engine::RectTransform> rect(
        knob->GetGameObject().GetComponent<Engine::RectTransform>());
    slide->vectorGetter = [rect] {
        const Engine::RectTransform* r = rect.Get();
        return r ? glm::vec3(r->AnchoredPosition(), 0.0f) : glm::vec3(0.0f);
    };
    slide->vectorSetter = [rect](glm::vec3 v) {
        if (Engine::RectTransform* r = rect.Get())
            r->SetAnchoredPosition(glm::vec2(v));
    };
    made.knobSlide = slide;
    return made;
}

// What Build needs back from the settings builder: the panel for the controller and the returned
// interface, and the component for the button that opens it.
struct SettingsParts {
    Engine::GameObject* panel = nullptr;
    InteractiveComponents::GameSettings* settings = nullptr;
};

// The settings panel on its own canvas, and GameSettings on an object that is active from the start.
SettingsParts BuildSettingsPanel(int sortingOrder) {
    using InteractiveComponents::GameSettings;
    // A canvas apart from the gameplay one, so GameSettings can be active while the gameplay root
    // is still switched off.
    Engine::GameObject& root = SceneUi::MakeCanvas("SettingsCanvas", sortingOrder)->GetGameObject();
    SceneUi::Modal modal = SceneUi::MakeModal("SettingsPanel", root, SettingsDialogueSize, "SETTINGS");
    Engine::GameObject& dialogue = *modal.dialogue;

    // Each label's box starts inside the dialogue and ends short of its switch.
    DarkLabel("SoundLabel", dialogue, {SettingsLabelX, 150.0f}, "Sound", 56, SettingsLabelWidth)
        ->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Engine::Toggle* sound = SceneUi::MakeToggle("SoundToggle", dialogue, {220.0f, 150.0f}, SwitchSize, true);
    DarkLabel("HapticsLabel", dialogue, {SettingsLabelX, -30.0f}, "Vibration", 56, SettingsLabelWidth)
        ->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Engine::Toggle* haptics =
        SceneUi::MakeToggle("HapticsToggle", dialogue, {220.0f, -30.0f}, SwitchSize, true);
    // Both faces of a switch lie on the same spot of the same toggle. Which of the two shows is up
    // to GameSettings, which receives all four faces and their slides.
    const SwitchFace soundOn = MakeSwitchFace("SoundOn", *sound, true, "sound_on");
    const SwitchFace soundOff = MakeSwitchFace("SoundOff", *sound, false, "sound_off");
    const SwitchFace hapticsOn = MakeSwitchFace("HapticsOn", *haptics, true, "haptics_on");
    const SwitchFace hapticsOff = MakeSwitchFace("HapticsOff", *haptics, false, "haptics_off");
    Engine::Button* close = SceneUi::MakeButton("CloseButton", dialogue, {0.0f, -300.0f}, {420.0f, 110.0f},
                                                "Close", ShellPalette::GreyButton);

    // Made inactive so its activation step runs with every field set.
    Engine::GameObject* holder = Engine::GameObject::Create("GameSettings", false, &root.GetTransform());
    auto* settings = holder->AddComponent<GameSettings>();
    settings->soundToggle = sound;
    settings->hapticsToggle = haptics;
    settings->soundOn = soundOn.face;
    settings->soundOff = soundOff.face;
    settings->hapticsOn = hapticsOn.face;
    settings->hapticsOff = hapticsOff.face;
    settings->soundNoobOn = soundOn.knobSlide;
    settings->soundNoobOff = soundOff.knobSlide;
    settings->hapticsNoobOn = hapticsOn.knobSlide;
    settings->hapticsNoobOff = hapticsOff.knobSlide;
    settings->settingsPanel = modal.panel;

    // The listeners below outlive this function, so they capture the Ref and not the local
    // pointer, and do nothing once GameSettings is gone.
    const Engine::Ref<GameSettings> ref(settings);
    // The toggle's new value is dropped here: UpdateSound takes no argument, and GameSettings
    // holds the toggle itself in soundToggle. The haptics listener works the same way.
    sound->onValueChanged.Add([ref](bool) {
        if (GameSettings* s = ref.Get())
            s->UpdateSound();
    });
    haptics->onValueChanged.Add([ref](bool) {
        if (GameSettings* s = ref.Get())
            s->UpdateHaptics();
    });
    const Engine::Ref<Engine::TweenAnimation> dialogueTween(modal.dialogueTween);
    close->onClick.Add([ref, dialogueTween] {
        GameSettings* s = ref.Get();
        if (!s)
            return;
        // Only the first tap while the dialogue plays out gives the screen back: a second one would
        // restore "Settings" itself (the last state by then) and leave the level paused.
        if (StatesHandler::UiState() == UIStates::Settings)
            s->SetLastState();
        // Runs on repeated taps too, unlike the state change above. On the first tap the state is
        // therefore given back before the panel begins to close.
        s->CloseSettingPanel(dialogueTween.Get());
    });
    // Comes last, so the toggle and close listeners are in place as well before GameSettings
    // wakes.
    holder->SetActive(true);
    return {modal.panel, settings};
}

} // namespace

// Gives the bar an offset handler and an economy listener that drives it: the ads-driven economy
// applies the banner clearance, the purchase-driven one takes it off again. The bar needs a
// RectTransform. Call it once per bar, since each call adds another pair of components and the
// offset would then be handled twice.
void GameplayInterface::LiftAboveBanner(Engine::GameObject& bar) {
    auto* lift = bar.AddComponent<UIOffsetHandler>();
    lift->rt = bar.GetComponent<Engine::RectTransform>();
    lift->offset = BannerClearance;
    auto* byEconomy = bar.AddComponent<OnSetEconomyEvent>();
    const Engine::Ref<UIOffsetHandler> liftRef(lift);
    byEconomy->onAdsDrivenEconomy.Add([liftRef] {
        if (auto* l = liftRef.Get())
            l->ApplyOffset();
    });
    byEconomy->onIAPDrivenEconomy.Add([liftRef] {
        if (auto* l = liftRef.Get())
            l->RemoveOffset();
    });
}

// Makes a gear button that opens the given settings panel and then logs where it was opened from.
// The settings object must exist before the button is made. The handler keeps its own copy of
// openedFrom, so the caller's string may go away, and a tap does nothing once the settings object
// is gone.
Engine::Button* GameplayInterface::MakeSettingsButton(Engine::GameObject& parent, glm::vec2 position,
                                                      InteractiveComponents::GameSettings* settings,
                                                      const std::string& openedFrom) {
    Engine::Button* button = SceneUi::MakeButton("SettingsButton", parent, position, SettingsButtonSize, "",
                                                 ShellPalette::GreyButton);
    // The gear's side is 0.7 of the button's width: 84 units on a 120-unit button.
    SceneUi::Icon("Gear", button->GetGameObject(), {0.0f, 0.0f}, SettingsButtonSize.x * 0.7f, "gear");
    button->GetGameObject().AddComponent<SettingsButton>();
    const Engine::Ref<InteractiveComponents::GameSettings> ref(settings);
    button->onClick.Add([ref, openedFrom] {
        if (auto* s = ref.Get()) {
            s->SettingsPanel(true);
            s->LogSettingOpenEvent(openedFrom);
        }
    });
    return button;
}

// Builds the whole in-level interface and fills the controller's fields from it. Creation order
// matters: later children of the root draw over earlier ones, so the bars come first, then the hud
// layer, then the panels. The button handlers hand each tap to the controller and keep no state
// themselves.
GameplayInterface GameplayInterface::Build(InteractiveComponents::GameplayController& controller,
                                           int sortingOrder) {
    GameplayInterface ui;
    Engine::Canvas* canvas = SceneUi::MakeCanvas("GameplayCanvas", sortingOrder);
    ui.root = &canvas->GetGameObject();
    // The root stays inactive through the whole build and is returned that way, so the interface
    // does not appear until the root is activated.
    ui.root->SetActive(false);
    Engine::GameObject& root = *ui.root;
    // Shared by the button handlers below. Each looks it up when tapped, so a tap after the
    // controller is gone does nothing.
    Engine::Ref<InteractiveComponents::GameplayController> clock(&controller);

    // Top bar: the coin counter on the left, the clock in the middle.
    Engine::GameObject& bar =
        SceneUi::MakeImage("TopBar", root, {0.0f, 860.0f}, {1080.0f, 200.0f}, ShellPalette::Bar)
            ->GetGameObject();
    SceneUi::PinToEdge(bar, SceneUi::Edge::Top, true);
    SceneUi::Icon("CoinIcon", bar, {-440.0f, 0.0f}, 80.0f, "coin");
    // The controller does not receive this label; it leaves through the returned interface, and
    // until something writes to it the text stays 0.
    ui.coinsLabel = SceneUi::Label("CoinsLabel", bar, {-300.0f, 0.0f}, {200.0f, 100.0f}, "0", 52);

    Engine::Image* clockImage =
        SceneUi::MakeImage("Clock", bar, {-130.0f, 0.0f}, {110.0f, 110.0f}, ClockColor, ClockSprite);
    auto* tick = clockImage->GetGameObject().AddComponent<Engine::Animator>(TickController());
    // The hand stands still at first; the controller gets this animator as clockTick.
    tick->SetSpeed(0.0f);
    // A child of the root made after the bar, so the glow draws over the bar and everything in it,
    // including the time label added to the bar later. At 220 high against the bar's 200 it
    // reaches 10 units past the bar above and below.
    Engine::Image* warning = SceneUi::MakeImage("TimeWarning", root, {0.0f, 860.0f}, {1080.0f, 220.0f},
                                                WarningColor, "warning_glow");
    // The glow lies over the settings button in the bar; if it took touches, that button could not
    // be tapped while the warning shows.
    warning->SetRaycastTarget(false);
    warning->SetEnabled(false);
    SceneUi::PinToEdge(warning->GetGameObject(), SceneUi::Edge::Top, true);
    ui.clockLabel = SceneUi::Label("TimeLabel", bar, {60.0f, 0.0f}, {260.0f, 110.0f}, "00:00", 72);
    auto* pulse = ui.clockLabel->GetGameObject().AddComponent<Engine::TweenAnimation>();
    pulse->animationType = Engine::TweenAnimationKind::Scale;
    // Each pulse begins at scale 1, so one restarted midway does not grow the label from an
    // already enlarged size.
    pulse->useFrom = true;
    pulse->fromVector = glm::vec3(1.0f);
    pulse->toVector = glm::vec3(PulseScale);
    pulse->duration = PulseHalfLength;
    // Two loops of a yoyo are one trip out and one back: 1 to 1.25 in 0.15 seconds, then back to 1
    // in another 0.15. An odd count would leave the label enlarged.
    pulse->loops = 2;
    pulse->loopType = Engine::LoopType::Yoyo;
    pulse->autoPlay = false;

    // Stands after the top bar and before the booster bar, so the frost tints the clock while the
    // boosters stay clear on top of it.
    Engine::GameObject* freeze = SceneUi::Stretched("FreezeEffect", root, false);
    auto* ice = freeze->AddComponent<Engine::Image>("frost");
    ice->SetColor(IceColor);
    // The frost fills the screen, so taking touches would block the level beneath it for as long
    // as it shows.
    ice->SetRaycastTarget(false);

    Engine::GameObject& sounds = *Engine::GameObject::Create("Sounds", true, &root.GetTransform());
    Engine::AudioSource* warningAudio =
        SceneUi::QuietSound("TimeWarningAudio", sounds, WarningClip, WarningClipLength);
    Engine::AudioSource* iceAudio =
        SceneUi::QuietSound("IceBreakAudio", sounds, IceBreakClip, IceBreakClipLength);

    // Left empty here and returned for the booster buttons to be added to.
    ui.boosterBar = SceneUi::Element("BoosterBar", root, {0.0f, -820.0f}, {1080.0f, 220.0f});
    SceneUi::PinToEdge(*ui.boosterBar, SceneUi::Edge::Bottom);
    LiftAboveBanner(*ui.boosterBar);

    // Screen-space texts and hints that the dressing adds stand here, under every panel that follows.
    ui.hud = SceneUi::Stretched("Hud", root);

    // Time-out: the one second chance.
    SceneUi::Modal timeOut = SceneUi::MakeModal("TimeOutPanel", root, TimeOutDialogueSize, "OUT OF TIME");
    ui.timeOutPanel = timeOut.panel;
    DarkLabel("Offer", *timeOut.dialogue, {0.0f, 190.0f}, "+20 seconds", 56);
    // The caption is fixed text, while the check below uses ExtraTimeCost; a change of the price
    // has to be made in both places.
    ui.buyTimeButton = SceneUi::MakeButton("BuyTimeButton", *timeOut.dialogue, {0.0f, 30.0f}, WideButton,
                                           "1200 coins", ShellPalette::GreenButton);
    ui.adTimeButton = SceneUi::MakeButton("AdTimeButton", *timeOut.dialogue, {0.0f, -150.0f}, WideButton,
                                          "Watch ad", ShellPalette::BlueButton);
    ui.declineTimeButton = SceneUi::MakeButton("NoThanksButton", *timeOut.dialogue, {0.0f, -320.0f},
                                               {420.0f, 110.0f}, "No thanks", ShellPalette::GreyButton);
    // Ties the buy button to the player's coins, using the controller's own price constant as the
    // amount required.
    auto* affordable = ui.buyTimeButton->GetGameObject().AddComponent<AffordableOffer>();
    affordable->requiredCoins = InteractiveComponents::GameplayController::ExtraTimeCost;
    affordable->offer = ui.buyTimeButton;
    ui.buyTimeButton->onClick.Add([clock] {
        if (auto* c = clock.Get())
            c->AddGameTime();
    });
    ui.adTimeButton->onClick.Add([clock] {
        if (auto* c = clock.Get())
            c->AddGameTimeWithAd();
    });
    // The decline handler passes the dialogue's tween along, so the controller can play the
    // dialogue out as it closes the panel.
    Engine::Ref<Engine::TweenAnimation> timeOutTween(timeOut.dialogueTween);
    ui.declineTimeButton->onClick.Add([clock, timeOutTween] {
        if (auto* c = clock.Get())
            c->CloseTimeOutPanel(timeOutTween.Get());
    });

    // Level failed: retry or leave.
    SceneUi::Modal fail = SceneUi::MakeModal("LevelFailPanel", root, FailDialogueSize, "LEVEL FAILED");
    ui.levelFailPanel = fail.panel;
    ui.retryButton = SceneUi::MakeButton("RetryButton", *fail.dialogue, {0.0f, 40.0f}, WideButton, "Retry",
                                         ShellPalette::GreenButton);
    // The heart a retry costs shows on the button itself, beside its caption, drawn over it.
    Engine::GameObject& retry = ui.retryButton->GetGameObject();
    SceneUi::Icon("HeartIcon", retry, RetryHeartAt, 56.0f, "heart");
    // The starting text; the controller receives this label as levelFailedTxt and can rewrite it.
    Engine::Text* heartCost = SceneUi::Label("HeartCost", retry, RetryCostAt, {110.0f, 100.0f}, "-1", 48);
    ui.leaveButton = SceneUi::MakeButton("LeaveButton", *fail.dialogue, {0.0f, -160.0f}, {420.0f, 110.0f},
                                         "Main menu", ShellPalette::GreyButton);
    ui.retryButton->onClick.Add([clock] {
        if (auto* c = clock.Get())
            c->TryAgain();
    });
    ui.leaveButton->onClick.Add([clock] {
        if (auto* c = clock.Get())
            c->MainMenuBtn();
    });

    // Results: the reward, and the doubled offer when a rewarded ad is ready.
    SceneUi::Modal results =
        SceneUi::MakeModal("LevelCompletePanel", root, ResultsDialogueSize, "LEVEL COMPLETE");
    ui.levelCompletePanel = results.panel;
    Engine::Text* resultCoins = DarkLabel("CoinsLabel", *results.dialogue, {0.0f, 170.0f}, "0", 64);
    // This label is not kept, so its text stays as written here; the total above it is the one
    // handed to the controller.
    DarkLabel("Reward", *results.dialogue, {0.0f, 60.0f}, "+60", 56);
    ui.claimButton = SceneUi::MakeButton("ClaimButton", *results.dialogue, {0.0f, -90.0f}, WideButton,
                                         "x2 Watch ad", ShellPalette::BlueButton);
    ui.continueButton = SceneUi::MakeButton("ContinueButton", *results.dialogue, {0.0f, -260.0f}, WideButton,
                                            "Continue", ShellPalette::GreenButton);
    // A child of the dialogue, so the particles move and hide together with it.
    ui.coinParticles = Engine::GameObject::Create("CoinParticles", true, &results.dialogue->GetTransform())
                           ->AddComponent<Engine::ParticleSystem>();
    Engine::Ref<Engine::ParticleSystem> particles(ui.coinParticles);
    // Both result buttons pass the same particle system; they differ in the controller call, plain
    // continue here and the doubled reward below.
    ui.continueButton->onClick.Add([clock, particles] {
        if (auto* c = clock.Get())
            c->ContinueGame(particles.Get());
    });
    ui.claimButton->onClick.Add([clock, particles] {
        if (auto* c = clock.Get())
            c->GetContinueGame2xRewardClick(particles.Get());
    });

    // One order higher puts the settings over all of the gameplay canvas, its panels included: a
    // gameplay order of 10 gives 11. Keep that next order free of other canvases.
    const SettingsParts settings = BuildSettingsPanel(sortingOrder + 1);
    ui.settingsPanel = settings.panel;
    ui.settings = settings.settings;
    // Made after the settings panel because it needs the GameSettings component. At 440 with a
    // width of 120 it ends at 500, inside the bar's half width of 540.
    ui.settingsButton =
        MakeSettingsButton(bar, {440.0f, 0.0f}, settings.settings, SettingsOpenedFromGameplay);

    // Its own builder fills this one; the clock only closes it at a new level.
    ui.refillHeartPanel =
        SceneUi::MakeModal("RefillHeartPanel", root, {900.0f, 900.0f}, "REFILL HEARTS").panel;

    using InteractiveComponents::GameplayController;
    // The wiring comes last, when all the objects it points to exist. The controller and the
    // returned interface hold the same scene objects; neither gets copies.
    GameplayController& c = controller;
    c.gameTimeTxt = ui.clockLabel;
    c.gameTimeAni = pulse;
    c.clockTick = tick;
    c.timeWarning = warning;
    c.timeClock = clockImage;
    // Order matters: the normal sprite first, the warning one second.
    c.timeClocks = {ClockSprite, ClockWarningSprite};
    c.timeWarningAudio = warningAudio;
    c.iceBreakAudio = iceAudio;
    c.freezeEffect = freeze;
    c.timeOutPanel = ui.timeOutPanel;
    c.levelFailPanel = ui.levelFailPanel;
    c.levelCompletePanel = ui.levelCompletePanel;
    c.refillHeartPanel = ui.refillHeartPanel;
    c.settingsPanel = ui.settingsPanel;
    // The label in the results dialogue, not the coin counter of the top bar, though both objects
    // are named CoinsLabel.
    c.levelCompleteCoinsTxt = resultCoins;
    c.levelFailedTxt = heartCost;
    c.levelCompleteClaimBtn = ui.claimButton;
    c.levelCompleteContinueBtn = ui.continueButton;
    // The dialogue's own rect, not that of the panel around it.
    c.levelCompleteDialogue = results.dialogue->GetComponent<Engine::RectTransform>();
    // Order matters: first the small sprite for when the doubled offer is shown beside it, then
    // the wide one for when continue stands alone.
    c.continueSprite = {ContinueWithOfferSprite, ContinuePlainSprite};
    c.levelCompleteMultipyerLevel = LevelCompleteMultiplierLevel;
    return ui;
}
