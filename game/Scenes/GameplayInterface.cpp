// The in-level interface and its wiring to the level clock.
#include "Scenes/GameplayInterface.h"

#include "Scenes/SceneUi.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace {

// Tuning values of the interface.
constexpr int LevelCompleteMultiplierLevel = 10;
// The sprite and clip constants are plain names; the first pair is handed to the clock as one list
// at the end of Build, so the order there matters, not here.
const std::string ClockSprite = "clock_normal";
const std::string ClockWarningSprite = "clock_warning";
const std::string ContinueWithOfferSprite = "continue_small";
const std::string ContinuePlainSprite = "continue_wide";
const std::string WarningClip = "Pop";
const std::string IceBreakClip = "Click";
// Lengths are given by hand to AudioClip::Create together with the clip names, so a clip name and
// its length have to be changed together.
constexpr float WarningClipLength = 0.4f;
constexpr float IceBreakClipLength = 0.6f;
constexpr float PulseScale = 1.25f;
// Duration of one leg of the pulse; a full swell and return takes two, 0.3 seconds.
constexpr float PulseHalfLength = 0.15f;
constexpr glm::vec2 TimeOutDialogueSize{900.0f, 900.0f};
constexpr glm::vec2 FailDialogueSize{900.0f, 800.0f};
constexpr glm::vec2 ResultsDialogueSize{900.0f, 850.0f};
constexpr glm::vec2 WideButton{620.0f, 150.0f};

const Engine::Color BarColor{0.1f, 0.16f, 0.3f, 0.85f};
const Engine::Color ClockColor{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color WarningColor{1.0f, 0.2f, 0.15f, 0.55f};
const Engine::Color IceColor{0.6f, 0.85f, 1.0f, 0.35f};
const Engine::Color GreenButton{0.24f, 0.72f, 0.33f, 1.0f};
const Engine::Color BlueButton{0.2f, 0.5f, 0.9f, 1.0f};
const Engine::Color GreyButton{0.55f, 0.58f, 0.62f, 1.0f};
const Engine::Color DarkText{0.12f, 0.2f, 0.38f, 1.0f};

// Gives the clock icon's animator a single state, Tick, so it needs no transitions. The speed is
// what stops and starts it, and Build sets that to zero.
std::shared_ptr<const Engine::AnimatorController> TickController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Tick", 1.0f, true);
    return controller;
}

// Puts each sound on a child object of its own, so the sources can play independently.
// Play-on-awake is turned off, which leaves the moment of playing to whoever holds the returned
// source.
Engine::AudioSource* Sound(const std::string& name, Engine::GameObject& parent, const std::string& clip,
                           float length) {
    Engine::GameObject* object = Engine::GameObject::Create(name, true, &parent.GetTransform());
    auto* source = object->AddComponent<Engine::AudioSource>(Engine::AudioClip::Create(clip, length));
    source->SetPlayOnAwake(false);
    return source;
}

// Label for the dialogues: the box is fixed at 800 by 110, and the colour is replaced after
// creation because SceneUi::Label takes none.
Engine::Text* DarkLabel(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                        std::string text, int fontSize) {
    Engine::Text* label = SceneUi::Label(name, parent, position, {800.0f, 110.0f}, std::move(text), fontSize);
    label->SetColor(DarkText);
    return label;
}

} // namespace

// Creates the objects first and fills the controller's fields last, so every pointer handed over
// already exists. The controller has to be a live object, as its address is kept in the button
// callbacks.
GameplayInterface GameplayInterface::Build(InteractiveComponents::GameplayController& controller,
                                           int sortingOrder) {
    GameplayInterface ui;
    Engine::Canvas* canvas = SceneUi::MakeCanvas("GameplayCanvas", sortingOrder);
    ui.root = &canvas->GetGameObject();
    // The canvas is closed before the first child is added, so the whole tree is built under an
    // inactive root. Something else has to activate root to show it.
    ui.root->SetActive(false);
    Engine::GameObject& root = *ui.root;
    // The callbacks capture this Ref rather than the reference parameter, which would dangle if
    // the controller were destroyed before the buttons. Each callback resolves it at click time
    // and does nothing when it comes back null.
    Engine::Ref<InteractiveComponents::GameplayController> clock(&controller);

    // Top bar: the coin counter on the left, the clock in the middle.
    Engine::GameObject& bar =
        SceneUi::MakeImage("TopBar", root, {0.0f, 860.0f}, {1080.0f, 200.0f}, BarColor)->GetGameObject();
    SceneUi::MakeImage("CoinIcon", bar, {-440.0f, 0.0f}, {80.0f, 80.0f}, {1.0f, 0.82f, 0.2f, 1.0f}, "coin");
    ui.coinsLabel = SceneUi::Label("CoinsLabel", bar, {-300.0f, 0.0f}, {200.0f, 100.0f}, "0", 52);

    Engine::Image* clockImage =
        SceneUi::MakeImage("Clock", bar, {-130.0f, 0.0f}, {110.0f, 110.0f}, ClockColor, ClockSprite);
    auto* tick = clockImage->GetGameObject().AddComponent<Engine::Animator>(TickController());
    // Holds the tick still from the start; the controller receives this animator below and can
    // raise the speed.
    tick->SetSpeed(0.0f);
    Engine::Image* warning = SceneUi::MakeImage("TimeWarning", root, {0.0f, 860.0f}, {1080.0f, 220.0f},
                                                WarningColor, "warning_glow");
    // The glow covers the same area as the top bar, so it must not catch touches.
    warning->SetRaycastTarget(false);
    // Only the image component is switched off here; its object stays active, so showing the glow
    // means enabling the image again.
    warning->SetEnabled(false);
    ui.clockLabel = SceneUi::Label("TimeLabel", bar, {60.0f, 0.0f}, {260.0f, 110.0f}, "00:00", 72);
    // With two yoyo loops the label goes from scale 1 to 1.25 and back to 1, so it ends at its
    // normal size. An odd loop count would leave it enlarged.
    auto* pulse = ui.clockLabel->GetGameObject().AddComponent<Engine::TweenAnimation>();
    pulse->animationType = Engine::TweenAnimationKind::Scale;
    // An explicit start value keeps a pulse that begins during another one from growing out of an
    // already enlarged scale.
    pulse->useFrom = true;
    pulse->fromVector = glm::vec3(1.0f);
    pulse->toVector = glm::vec3(PulseScale);
    pulse->duration = PulseHalfLength;
    pulse->loops = 2;
    pulse->loopType = Engine::LoopType::Yoyo;
    // The pulse waits to be played through gameTimeAni.
    pulse->autoPlay = false;

    Engine::GameObject* freeze = SceneUi::Stretched("FreezeEffect", root, false);
    auto* ice = freeze->AddComponent<Engine::Image>("frost");
    ice->SetColor(IceColor);
    // The frost stretches over the interface, and without this it would take the touches meant for
    // what lies under it.
    ice->SetRaycastTarget(false);

    Engine::GameObject& sounds = *Engine::GameObject::Create("Sounds", true, &root.GetTransform());
    Engine::AudioSource* warningAudio = Sound("TimeWarningAudio", sounds, WarningClip, WarningClipLength);
    Engine::AudioSource* iceAudio = Sound("IceBreakAudio", sounds, IceBreakClip, IceBreakClipLength);

    ui.boosterBar = SceneUi::Element("BoosterBar", root, {0.0f, -820.0f}, {1080.0f, 220.0f});

    // Time-out: the one second chance.
    SceneUi::Modal timeOut = SceneUi::MakeModal("TimeOutPanel", root, TimeOutDialogueSize, "OUT OF TIME");
    ui.timeOutPanel = timeOut.panel;
    // The seconds here and the coin price on the button are display text only. Neither is passed
    // to the controller, so a change to the real amounts has to be repeated in these strings.
    DarkLabel("Offer", *timeOut.dialogue, {0.0f, 190.0f}, "+20 seconds", 56);
    ui.buyTimeButton = SceneUi::MakeButton("BuyTimeButton", *timeOut.dialogue, {0.0f, 30.0f}, WideButton,
                                           "1200 coins", GreenButton);
    ui.adTimeButton = SceneUi::MakeButton("AdTimeButton", *timeOut.dialogue, {0.0f, -150.0f}, WideButton,
                                          "Watch ad", BlueButton);
    ui.declineTimeButton = SceneUi::MakeButton("NoThanksButton", *timeOut.dialogue, {0.0f, -320.0f},
                                               {420.0f, 110.0f}, "No thanks", GreyButton);
    ui.buyTimeButton->onClick.Add([clock] {
        if (auto* c = clock.Get())
            c->AddGameTime();
    });
    ui.adTimeButton->onClick.Add([clock] {
        if (auto* c = clock.Get())
            c->AddGameTimeWithAd();
    });
    // The tween gets a Ref of its own, separate from the clock's. It is resolved at click time, so
    // CloseTimeOutPanel receives null if the dialogue's tween is gone while the controller still
    // lives.
    Engine::Ref<Engine::TweenAnimation> timeOutTween(timeOut.dialogueTween);
    ui.declineTimeButton->onClick.Add([clock, timeOutTween] {
        if (auto* c = clock.Get())
            c->CloseTimeOutPanel(timeOutTween.Get());
    });

    // Level failed: retry or leave.
    SceneUi::Modal fail = SceneUi::MakeModal("LevelFailPanel", root, FailDialogueSize, "LEVEL FAILED");
    ui.levelFailPanel = fail.panel;
    Engine::Text* heartCost = DarkLabel("HeartCost", *fail.dialogue, {220.0f, 40.0f}, "-1", 56);
    ui.retryButton =
        SceneUi::MakeButton("RetryButton", *fail.dialogue, {0.0f, 40.0f}, WideButton, "Retry", GreenButton);
    ui.leaveButton = SceneUi::MakeButton("LeaveButton", *fail.dialogue, {0.0f, -160.0f}, {420.0f, 110.0f},
                                         "Main menu", GreyButton);
    // Both buttons of this panel only forward to the controller; neither closes the panel here.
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
    // Starts at "0" and is handed to the controller as levelCompleteCoinsTxt. The top bar has an
    // object with the same name, so use the pointers rather than a lookup by name.
    Engine::Text* resultCoins = DarkLabel("CoinsLabel", *results.dialogue, {0.0f, 170.0f}, "0", 64);
    // Fixed text, not kept in any field, so nothing updates it later through this class.
    DarkLabel("Reward", *results.dialogue, {0.0f, 60.0f}, "+60", 56);
    ui.claimButton = SceneUi::MakeButton("ClaimButton", *results.dialogue, {0.0f, -90.0f}, WideButton,
                                         "x2 Watch ad", BlueButton);
    ui.continueButton = SceneUi::MakeButton("ContinueButton", *results.dialogue, {0.0f, -260.0f}, WideButton,
                                            "Continue", GreenButton);
    // The particles hang under the results dialogue and so move and close with it.
    ui.coinParticles = Engine::GameObject::Create("CoinParticles", true, &results.dialogue->GetTransform())
                           ->AddComponent<Engine::ParticleSystem>();
    // Shared by both reward buttons, which pass the same particle system to different controller
    // calls.
    Engine::Ref<Engine::ParticleSystem> particles(ui.coinParticles);
    ui.continueButton->onClick.Add([clock, particles] {
        if (auto* c = clock.Get())
            c->ContinueGame(particles.Get());
    });
    ui.claimButton->onClick.Add([clock, particles] {
        if (auto* c = clock.Get())
            c->GetContinueGame2xRewardClick(particles.Get());
    });

    // Their own builders fill these two; the clock only closes them at a new level.
    SceneUi::Modal settings = SceneUi::MakeModal("SettingsPanel", root, {900.0f, 1000.0f}, "SETTINGS");
    ui.settingsPanel = settings.panel;
    Engine::Ref<Engine::GameObject> settingsRef(settings.panel);
    SceneUi::MakeButton("CloseButton", *settings.dialogue, {0.0f, -380.0f}, {420.0f, 110.0f}, "Close",
                        GreyButton)
        ->onClick.Add([clock, settingsRef] {
            // The two checks are independent: the panel still closes when the controller is gone.
            // Hiding comes first, so controls return only once the panel is out of the way.
            if (auto* panel = settingsRef.Get())
                panel->SetActive(false);
            if (auto* c = clock.Get())
                c->EnableControls();
        });
    // Only the panel is kept; no button is made or wired for it here.
    ui.refillHeartPanel =
        SceneUi::MakeModal("RefillHeartPanel", root, {900.0f, 900.0f}, "REFILL HEARTS").panel;

    using InteractiveComponents::GameplayController;
    // The pulse, tick, glow, clock image, sounds, frost, result coins and heart cost have no field
    // in GameplayInterface, so these assignments are the only handles given out for them.
    GameplayController& c = controller;
    c.gameTimeTxt = ui.clockLabel;
    c.gameTimeAni = pulse;
    c.clockTick = tick;
    c.timeWarning = warning;
    c.timeClock = clockImage;
    // Normal sprite first, warning sprite second; swapping them would swap the two looks for any
    // reader that goes by index.
    c.timeClocks = {ClockSprite, ClockWarningSprite};
    c.timeWarningAudio = warningAudio;
    c.iceBreakAudio = iceAudio;
    c.freezeEffect = freeze;
    c.timeOutPanel = ui.timeOutPanel;
    c.levelFailPanel = ui.levelFailPanel;
    c.levelCompletePanel = ui.levelCompletePanel;
    c.refillHeartPanel = ui.refillHeartPanel;
    c.settingsPanel = ui.settingsPanel;
    c.levelCompleteCoinsTxt = resultCoins;
    c.levelFailedTxt = heartCost;
    c.levelCompleteClaimBtn = ui.claimButton;
    c.levelCompleteContinueBtn = ui.continueButton;
    c.levelCompleteDialogue = results.dialogue->GetComponent<Engine::RectTransform>();
    // The sprite for use beside the offer comes first, the plain one second.
    c.continueSprite = {ContinueWithOfferSprite, ContinuePlainSprite};
    c.levelCompleteMultipyerLevel = LevelCompleteMultiplierLevel;
    // The result is a set of plain pointers, so copying it does not duplicate or own any scene
    // object.
    return ui;
}
