// The menu scene: launcher, menu, gameplay interface, loading overlay and the shell's controllers.
#include "game/scenes/MainMenuScene.h"

#include "game/scenes/HeartsAndBoostersInterface.h"

#include "game/interactive_components/scripts/DefaultPlayerData.h"
#include "game/interactive_components/scripts/GameLauncher.h"
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/PlayerData.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scenes/GameplayInterface.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "game/scripts/interface/PlayButton.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace InteractiveComponents;

// Assembles the whole menu scene in code when the scene manager runs the callback registered under
// the scene's name. Build makes the launcher and the two shell controllers first, then the menu,
// the gameplay interface and the loading overlay, and afterwards stores the finished pieces in the
// controllers' fields. The hearts and boosters step follows both interfaces because its slots
// point into them, and the interface launcher comes last, when the labels it is given exist. The
// click and toggle handlers added here hold engine Refs and test them on each call instead of
// keeping raw pointers.
void MainMenuScene::Register() {
    Engine::SceneManager::Register(std::string(Name), [] { Build(); });
}

void MainMenuScene::Build() {
    // Tuning values.
    constexpr int stripLength = 3;
    constexpr float stripSpacing = 300.0f;
    // The loading overlay's order sits far above the other two, so another canvas can be slotted
    // in between without renumbering.
    constexpr int menuOrder = 0;
    constexpr int gameplayOrder = 1;
    constexpr int overlayOrder = 100;
    // The strip shows the level before the current one, the current one, then the next.
    const std::vector<std::string> stripSprites{"level_done", "level_current", "level_next"};
    const glm::vec2 settingsButtonAt{430.0f, 680.0f};
    const std::string settingsOpenedFromMenu = "ClickFromMainMenu";

    // The launcher wakes first: the interface launcher below reads what it copies into PlayerData.
    std::shared_ptr<PlayerData> playerData = Engine::Assets::Load<PlayerData>(PlayerDataAsset);
    // A failed load leaves a null pointer, so an empty record takes its place. The launcher and
    // the UILauncher at the end are given this same shared object, not separate copies, which is
    // how values pass from one to the other.
    if (!playerData)
        playerData = std::make_shared<PlayerData>(); // the loader has reported the file
    auto* launcher = Engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
    launcher->playerData = playerData;
    // The asset's contents are copied into the launcher. If the load fails, the launcher keeps the
    // defaults it was constructed with.
    if (auto defaults = Engine::Assets::Load<DefaultPlayerData>(DefaultPlayerDataAsset))
        launcher->defaultPlayerData = *defaults;

    auto* ui = Engine::GameObject::Create("UIController")->AddComponent<UIController>();
    // Needed this early because the gameplay interface builder takes the clock by reference; its
    // link to the menu controller is filled in further down.
    auto* clock = Engine::GameObject::Create("GameplayController")->AddComponent<GameplayController>();
    Engine::Ref<UIController> uiRef(ui);

    // ---- Menu -------------------------------------------------------------------------------------
    Engine::GameObject& menuCanvas = SceneUi::MakeCanvas("MenuCanvas", menuOrder)->GetGameObject();
    Engine::GameObject* menu = SceneUi::Stretched("MainMenu", menuCanvas);
    menu->AddComponent<Engine::Image>("menu_background");

    Engine::GameObject& topBar =
        SceneUi::MakeImage("TopBar", *menu, {0.0f, 860.0f}, {1080.0f, 200.0f}, ShellPalette::Bar)
            ->GetGameObject();
    SceneUi::PinToEdge(topBar, SceneUi::Edge::Top, true);
    SceneUi::Icon("HeartIcon", topBar, {-440.0f, 0.0f}, 80.0f, "heart");
    Engine::Text* hearts = SceneUi::Label("HeartsLabel", topBar, {-330.0f, 0.0f}, {140.0f, 100.0f}, "0", 52);
    SceneUi::Icon("CoinIcon", topBar, {220.0f, 0.0f}, 80.0f, "coin");
    Engine::Text* menuCoins = SceneUi::Label("CoinsLabel", topBar, {360.0f, 0.0f}, {200.0f, 100.0f}, "0", 52);
    Engine::Button* privacy = SceneUi::MakeButton("PrivacyButton", *menu, {-400.0f, 680.0f}, {200.0f, 80.0f},
                                                  "Privacy", ShellPalette::GreyButton);
    SceneUi::PinToEdge(privacy->GetGameObject(), SceneUi::Edge::Top);
    privacy->onClick.Add([uiRef] {
        if (auto* c = uiRef.Get())
            c->PrivacyPolicy();
    });

    // These two lists run in parallel: entry i of each belongs to plane i, so both must be filled
    // in the same pass of the loop.
    std::vector<Engine::Ref<Engine::Text>> strip;
    std::vector<Engine::Ref<Engine::GameObject>> bossIcons;
    Engine::GameObject* stripRow = SceneUi::Element("LevelStrip", *menu, {0.0f, 250.0f}, {1080.0f, 300.0f});
    for (int i = 0; i < stripLength; ++i) {
        // Centres the row on the middle plane: i = 0, 1, 2 gives x = -300, 0, 300. The 1 is the
        // middle index of a strip of three, so a different stripLength needs a different offset.
        const float x = (static_cast<float>(i) - 1.0f) * stripSpacing;
        // With three planes each index picks its own sprite. The clamp matters only if the strip
        // grows: a fourth plane (i = 3) would reuse index 2, "level_next", instead of reading past
        // the end.
        const std::size_t state = std::min(static_cast<std::size_t>(i), stripSprites.size() - 1);
        Engine::GameObject& plane =
            SceneUi::Icon("Plane" + std::to_string(i), *stripRow, {x, 0.0f}, 200.0f, stripSprites[state])
                ->GetGameObject();
        Engine::Text* number = SceneUi::Label("LevelLabel", plane, {0.0f, 0.0f}, {200.0f, 100.0f}, "0", 56);
        number->SetColor(ShellPalette::DarkText);
        strip.emplace_back(number);
        Engine::Image* boss = SceneUi::Icon("BossIcon", plane, {0.0f, 130.0f}, 90.0f, "boss");
        // Boss icons start hidden; the Refs handed to the controllers are the means of showing
        // them later.
        boss->GetGameObject().SetActive(false);
        bossIcons.emplace_back(&boss->GetGameObject());
    }
    Engine::Text* levelLabel =
        SceneUi::Label("LevelNumber", *menu, {0.0f, -250.0f}, {700.0f, 120.0f}, "LEVEL 1", 80);
    levelLabel->SetColor(ShellPalette::DarkText);

    Engine::Button* play = SceneUi::MakeButton("PlayButton", *menu, {0.0f, -450.0f}, {560.0f, 180.0f}, "PLAY",
                                               ShellPalette::GreenButton);
    play->GetGameObject().AddComponent<PlayButton>();

    // The tab bar: two toggles that behave as a group (one is always chosen).
    Engine::GameObject* tabs = SceneUi::Element("TabBar", *menu, {0.0f, -850.0f}, {1080.0f, 200.0f});
    SceneUi::PinToEdge(*tabs, SceneUi::Edge::Bottom);
    GameplayInterface::LiftAboveBanner(*tabs);
    Engine::Toggle* playTab = SceneUi::MakeToggle("PlayTab", *tabs, {-270.0f, 0.0f}, {520.0f, 180.0f}, true);
    Engine::Toggle* leagueTab =
        SceneUi::MakeToggle("LeagueTab", *tabs, {270.0f, 0.0f}, {520.0f, 180.0f}, false);
    // Builds one of a tab's two looks. Both looks of a tab fill the same rectangle, so one of the
    // pair should be active at a time.
    auto tabImage = [](const std::string& name, Engine::Toggle& tab, Engine::Color color,
                       const std::string& text, const std::string& icon, bool active) {
        Engine::Image* image = SceneUi::MakeImage(name, tab.GetGameObject(), {0.0f, 0.0f}, {520.0f, 180.0f},
                                                  color, std::string(SceneUi::RoundedSprite));
        image->SetType(Engine::ImageType::Sliced);
        // The picture lies over its toggle, so it must not catch the pointer itself; the press is
        // left to the toggle.
        image->SetRaycastTarget(false);
        SceneUi::Icon("Icon", image->GetGameObject(), {-150.0f, 0.0f}, 110.0f, icon);
        SceneUi::Label("Caption", image->GetGameObject(), {50.0f, 0.0f}, {300.0f, 180.0f}, text, 48);
        image->GetGameObject().SetActive(active);
        return &image->GetGameObject();
    };
    // The starting flags have to agree with the toggles' initial values above: Play is on and
    // shows gold, League is off and shows grey.
    ui->startActive = tabImage("Active", *playTab, ShellPalette::Gold, "Play", "plane", true);
    ui->startDisable = tabImage("Plain", *playTab, ShellPalette::GreyButton, "Play", "plane", false);
    ui->leagueActive = tabImage("Active", *leagueTab, ShellPalette::Gold, "League", "trophy", false);
    ui->leagueDisable = tabImage("Plain", *leagueTab, ShellPalette::GreyButton, "League", "trophy", true);

    SceneUi::Modal league = SceneUi::MakeModal("LeaguePopup", *menu, {900.0f, 1100.0f}, "TROPHY LEAGUE");
    league.dialogue->GetComponent<Engine::Image>()->SetColor(ShellPalette::Navy.WithAlpha(0.95f));
    SceneUi::Icon("Trophy", *league.dialogue, {0.0f, 170.0f}, 260.0f, "trophy");
    SceneUi::Label("ComingSoon", *league.dialogue, {0.0f, -60.0f}, {800.0f, 120.0f}, "Coming soon", 56);
    Engine::Button* leagueClose = SceneUi::MakeButton("CloseButton", *league.dialogue, {0.0f, -420.0f},
                                                      {420.0f, 110.0f}, "Close", ShellPalette::GreyButton);

    Engine::Ref<Engine::Toggle> playRef(playTab);
    Engine::Ref<Engine::Toggle> leagueRef(leagueTab);
    // Handles three cases. Play switched on: League is cleared and the controller is told. Play
    // switched off while League is on: the League handler caused it, and the controller is told.
    // Play switched off while League is also off: the player pressed the tab already chosen, so it
    // is restored and nothing else happens.
    playTab->onValueChanged.Add([uiRef, playRef, leagueRef](bool on) {
        Engine::Toggle* p = playRef.Get();
        Engine::Toggle* l = leagueRef.Get();
        if (!p || !l)
            return;
        if (!on && !l->IsOn()) {
            p->SetIsOnWithoutNotify(true); // the chosen tab stays chosen
            return;
        }
        // Must be silent: a notification would run the League handler's off branch, which switches
        // League on again.
        if (on)
            l->SetIsOnWithoutNotify(false);
        if (auto* c = uiRef.Get())
            c->OptionTab();
    });
    leagueTab->onValueChanged.Add([uiRef, playRef, leagueRef](bool on) {
        Engine::Toggle* p = playRef.Get();
        Engine::Toggle* l = leagueRef.Get();
        if (!p || !l)
            return;
        // Switching Play off with notification runs the Play handler, which finds League on and
        // calls OptionTab. Returning here keeps that call from being made twice for one press.
        if (on) {
            p->SetIsOn(false);
            return;
        }
        // Reached when League is pressed while already chosen, since the Play handler clears
        // League without notifying. The tab is put back on, and OptionTab still runs.
        l->SetIsOnWithoutNotify(true);
        if (auto* c = uiRef.Get())
            c->OptionTab();
    });
    // Closing the pop-up goes through the Play tab with notification, so its handler clears League
    // and calls OptionTab just as a press on that tab would.
    leagueClose->onClick.Add([playRef] {
        if (auto* p = playRef.Get())
            p->SetIsOn(true);
    });

    // Parented to the canvas rather than to the menu object, so deactivating the menu alone does
    // not hide it. It is only a titled frame until the hearts and boosters step fills it.
    Engine::GameObject* menuRefill =
        SceneUi::MakeModal("RefillHeartPanel", menuCanvas, {900.0f, 900.0f}, "REFILL HEARTS").panel;

    // ---- Gameplay interface and loading overlay -----------------------------------------------------
    GameplayInterface gameplay = GameplayInterface::Build(*clock, gameplayOrder);
    // The menu's gear is given the settings made by the gameplay interface, so both share one set
    // and this call has to come after that build.
    Engine::Button* menuGear = GameplayInterface::MakeSettingsButton(
        *menu, settingsButtonAt, gameplay.settings, settingsOpenedFromMenu);
    SceneUi::PinToEdge(menuGear->GetGameObject(), SceneUi::Edge::Top);

    Engine::GameObject& overlayCanvas = SceneUi::MakeCanvas("OverlayCanvas", overlayOrder)->GetGameObject();
    Engine::GameObject* overlay = SceneUi::Stretched("LoadingOverlay", overlayCanvas);
    overlay->AddComponent<Engine::Image>("loading_background");
    SceneUi::Label("Title", *overlay, {0.0f, 300.0f}, {900.0f, 200.0f}, "CABINORA", 110);

    // ---- Controllers --------------------------------------------------------------------------------
    ui->startBtn = playTab;
    ui->leaguePopup = league.panel;
    ui->mainMenu = menu;
    ui->gamePlay = gameplay.root;
    ui->loading = overlay;
    ui->refillHeart = menuRefill;
    ui->disableGamePlayUI = {gameplay.timeOutPanel, gameplay.settingsPanel};
    // The strip, the boss icons and the level label are also given to the UILauncher below. Both
    // components therefore refer to the same objects, and a change made by one shows in the other.
    ui->planeLevelsTxt = strip;
    ui->bossIcons = bossIcons;
    ui->gamelevelTxt = levelLabel;

    clock->uIController = ui;

    // ---- Hearts and boosters ------------------------------------------------------------------------
    HeartsAndBoostersSlots slots;
    // The builder requires every slot, so a field added to the struct also needs a line here.
    slots.menuTopBar = &topBar;
    slots.menuHeartsLabel = hearts;
    slots.menuRefillPanel = menuRefill;
    slots.gameplayRefillPanel = gameplay.refillHeartPanel;
    slots.gameplayRoot = gameplay.root;
    slots.boosterBar = gameplay.boosterBar;
    slots.gameplayHud = gameplay.hud;
    slots.clock = clock;
    (void)BuildHeartsAndBoostersInterface(slots);
    // Every screen is complete: its pop-ups go above all of it (the menu's gear was added last).
    SceneUi::BringPanelsToFront(*menu);
    // Has to follow the hearts and boosters step as well, because that step adds objects to the
    // gameplay interface after its panels were made.
    SceneUi::BringPanelsToFront(*gameplay.root);

    auto* uiLauncher = Engine::GameObject::Create("UILauncher")->AddComponent<UILauncher>();
    uiLauncher->playerData = playerData;
    uiLauncher->menuCoinsTxt = menuCoins;
    uiLauncher->gameCoinsTxt = gameplay.coinsLabel;
    uiLauncher->heartsTxt = hearts;
    uiLauncher->planeLevelsTxt = strip;
    uiLauncher->bossIcons = bossIcons;
    uiLauncher->gamelevelTxt = levelLabel;
}
