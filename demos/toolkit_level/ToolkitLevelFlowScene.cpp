/*
 * Builds the scene in one pass: the level and its read-out, the home screen, the result panels,
 * the fade, then the managers that are handed these parts, and last the buttons that act on the
 * managers. A press on Win, Lose or Draw goes to the level manager; the reload afterwards comes
 * from an action each result panel is given when it opens. Home and Menu both set the same home
 * screen switch before a load. Handlers that outlive the build hold Refs and check them, so a
 * destroyed target is skipped.
 */
#include "demos/toolkit_level/ToolkitLevelFlowScene.h"

#include "demos/toolkit_level/DemoCanvasFit.h"
#include "demos/toolkit_level/ToolkitDemoCompletePanel.h"
#include "demos/toolkit_level/ToolkitDemoPanels.h"
#include "demos/toolkit_level/ToolkitDemoReadout.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvForceHomeScreenSwitch.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/level_manager/KvOnLevelComplete.h"
#include "toolkit/shared/loading/KvSceneSwitcher.h"
#include "toolkit/shared/result_panels/KvLevelFailedPanel.h"
#include "toolkit/shared/text/KvPointsOnLevelCompletion.h"
#include "toolkit/shared/tweens/KvDoMove.h"
#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/shared/ui_managers/KvGameplayUIManager.h"
#include "toolkit/shared/ui_managers/KvHomeButton.h"
#include "toolkit/shared/ui_managers/KvLevelInfo.h"
#include "toolkit/shared/ui_managers/KvLevelInfoPanel.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/shared/ui_managers/KvNextButton.h"
#include "toolkit/shared/ui_managers/KvPlayButton.h"
#include "toolkit/shared/ui_managers/KvRestartButton.h"
#include "toolkit/shared/ui_managers/KvUIManager.h"

#include <functional>
#include <string>

namespace {

// Tuning values.
constexpr Engine::Color Backdrop{0.85f, 0.9f, 0.97f, 1.0f};
constexpr Engine::Color HomeBackdrop{0.22f, 0.5f, 0.82f, 1.0f};
constexpr Engine::Color FadeColour{0.05f, 0.06f, 0.1f, 1.0f};
// At 290 wide, buttons centred at -320, 0 and 320 stand 30 units apart.
constexpr glm::vec2 GameButton{290.0f, 140.0f};
constexpr float GameButtonY = -320.0f;
constexpr float MenuButtonY = -560.0f;
// The win badge rests between the title and the state read-out, and drops in from above the screen.
constexpr glm::vec2 BadgeSize{620.0f, 130.0f};
// The badge is 130 high, so it covers 500 to 630: it clears the title, whose box ends at 650, and
// the state line, whose box reaches up to 475.
constexpr float BadgeY = 565.0f;
// The badge's lower edge starts at 1400 - 65 = 1335, well above 960, the top of a canvas 1920
// units high.
constexpr float BadgeFromY = 1400.0f;
constexpr float BadgeDropTime = 0.6f;
constexpr float WinClipLength = 0.6f;

using ToolkitDemoPanels::AddToolkitButton;
using ToolkitDemoPanels::ButtonY;

// A result panel whose every opening sets its one-shot action to reload the level scene through
// "Loading", so the reload starts when the scale-out of the close has ended.
template <class Panel>
Panel* MakeResultPanel(const std::string& name, Engine::GameObject& parent, const std::string& title,
                       int buttons, Engine::GameObject*& dialogue) {
    // The namespace must be spelled out: this function has the same name and parameters, so a
    // plain call would find itself and recurse.
    auto* panel = ToolkitDemoPanels::MakeResultPanel<Panel>(name, parent, title, buttons, dialogue);
    Engine::Ref<Panel> self(panel);
    // The handler is stored in the panel's own event, so it holds a Ref to the panel and looks it
    // up at each opening.
    panel->onPanelEnable.Add([self] {
        if (Panel* p = self.Get())
            p->ActionJustBeforeDisabling = [] { KvGameManager::Restart(); };
    });
    return panel;
}

// Restart and Home as the dialogue's last two buttons; Home also asks the coming load to stop on the
// home screen.
void AddRestartAndHome(Engine::GameObject& dialogue, int buttons, KvForceHomeScreenSwitch& homeSwitch) {
    // The slots count from the end, so this fits any dialogue of two or more buttons. With 3
    // buttons, Restart takes slot 1 and Home slot 2, at y = -65 and -245; with 2 they take slots 0
    // and 1. The count must be the one the panel was made with, as the dialogue's height depends
    // on it.
    AddToolkitButton<KvRestartButton>("RestartButton", dialogue, {0.0f, ButtonY(buttons, buttons - 2)},
                                      "RESTART", ShellPalette::BlueButton);
    auto* home = AddToolkitButton<KvHomeButton>("HomeButton", dialogue, {0.0f, ButtonY(buttons, buttons - 1)},
                                                "HOME", ShellPalette::GreyButton);
    Engine::Ref<KvForceHomeScreenSwitch> force(&homeSwitch);
    // This listener just sets the switch. Restart, Next and Home share the reload action set at
    // the panel's opening, so the switch is what makes Home's load end differently.
    home->AddListener([force] {
        if (KvForceHomeScreenSwitch* s = force.Get())
            s->Switch(true);
    });
}

void AddGameButton(const std::string& name, Engine::GameObject& parent, glm::vec2 at,
                   const std::string& caption, Engine::Color color, std::function<void()> action) {
    Engine::Button* button = SceneUi::MakeButton(name, parent, at, GameButton, caption, color);
    // The action lives on in the button after the build has returned, so callers must capture Refs
    // or values, not references to locals.
    button->onClick.Add(std::move(action));
}

// The moment a level completes, before its panel opens: a badge drops in and the win sound plays.
void AddWinBadge(Engine::GameObject& root) {
    // An empty element marks where the drop starts. It has the same parent and size as the badge,
    // so the two positions are measured alike; the badge itself is placed where it comes to rest.
    Engine::GameObject* from = SceneUi::Element("WinBadgeFrom", root, {0.0f, BadgeFromY}, BadgeSize);
    Engine::Image* badge = SceneUi::MakeImage("WinBadge", root, {0.0f, BadgeY}, BadgeSize, ShellPalette::Gold,
                                              std::string(SceneUi::RoundedSprite));
    badge->SetType(Engine::ImageType::Sliced);
    SceneUi::Label("Caption", badge->GetGameObject(), {0.0f, 0.0f}, BadgeSize, "YOU WIN!", 72)
        ->SetColor(ShellPalette::DarkText);
    auto* drop = badge->GetGameObject().AddComponent<KvDoMove>();
    drop->moveFrom = from;
    drop->duration = BadgeDropTime;
    drop->ease = Engine::Ease::OutBack;
    // The badge is set up completely and then hidden; the relay's handler below is what shows it.
    badge->GetGameObject().SetActive(false);

    // The relay and the sound sit on an object of their own that stays active. The badge is
    // inactive until the win, so a listener placed on it could not be relied on to wake it.
    Engine::GameObject* relayObject = Engine::GameObject::Create("WinRelay");
    Engine::Ref<Engine::AudioSource> sound(
        SceneUi::QuietSound("WinSound", *relayObject, "Win", WinClipLength));
    Engine::Ref<Engine::GameObject> shown(&badge->GetGameObject());
    relayObject->AddComponent<KvOnLevelComplete>()->onLevelComplete.Add([shown, sound] {
        // The two targets are checked apart, so losing one does not stop the other.
        if (Engine::GameObject* b = shown.Get())
            b->SetActive(true);
        if (Engine::AudioSource* s = sound.Get())
            s->Play();
    });
}

} // namespace

void ToolkitLevelFlowScene::Build() {
    // The toolkit's persistent state: level number, points and wins, and the scene loads.
    (void)KvGameManager::Instance();

    // The level itself: a read-out of its state and three buttons that end it.
    Engine::GameObject& root = SceneUi::MakeCanvas("LevelCanvas", 0)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    SceneUi::Stretched("Backdrop", root)->AddComponent<Engine::Image>()->SetColor(Backdrop);
    SceneUi::Label("Title", root, {0.0f, 720.0f}, {1000.0f, 140.0f}, "TOOLKIT LEVEL", 80)
        ->SetColor(ShellPalette::DarkText);
    auto* readout = root.AddComponent<ToolkitDemoReadout>();
    // The label is given its first text here because the read-out changes it only when a state
    // event arrives.
    readout->stateTxt = SceneUi::Label("State", root, {0.0f, 420.0f}, {1000.0f, 110.0f}, "State: Start", 60);
    readout->stateTxt->SetColor(ShellPalette::DarkText);
    readout->scoreTxt = SceneUi::Label("Score", root, {0.0f, 300.0f}, {1000.0f, 90.0f}, "", 48);
    readout->scoreTxt->SetColor(ShellPalette::DarkText);
    Engine::Text* reward = SceneUi::Label("Reward", root, {0.0f, 170.0f}, {1000.0f, 90.0f}, "", 48);
    reward->SetColor(ShellPalette::DarkText);
    auto* rewardLabel = reward->GetGameObject().AddComponent<KvPointsOnLevelCompletion>();
    rewardLabel->prefix = "A win pays ";
    rewardLabel->suffix = " points";
    rewardLabel->updatePointsOnStart = true;
    SceneUi::Label("Hint", root, {0.0f, -160.0f}, {1000.0f, 90.0f}, "End the level:", 48)
        ->SetColor(ShellPalette::DarkText);
    // The holder is made now but filled at the end of the build, when the managers its buttons
    // need exist. Its early place among the canvas's children keeps the buttons under the badge,
    // the home screen and the result panels, which are added later and so lie over them.
    Engine::GameObject& gameButtons = *SceneUi::Element("EndButtons", root, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    AddWinBadge(root);

    // The home screen, shown as the scene loads; Play hides it.
    auto* menu = SceneUi::Stretched("MainMenu", root)->AddComponent<KvMainMenu>();
    Engine::GameObject& home = menu->GetGameObject();
    home.AddComponent<Engine::Image>()->SetColor(HomeBackdrop);
    SceneUi::Label("HomeTitle", home, {0.0f, 560.0f}, {1000.0f, 160.0f}, "HOME", 110);
    Engine::GameObject& infoPanel =
        *SceneUi::Element("LevelInfoPanel", home, {0.0f, 200.0f}, {760.0f, 180.0f});
    infoPanel.AddComponent<KvLevelInfoPanel>();
    auto* info = infoPanel.AddComponent<KvLevelInfo>();
    info->levelTxt = SceneUi::Label("LevelText", infoPanel, {0.0f, 0.0f}, {760.0f, 180.0f}, "", 96);
    AddToolkitButton<KvPlayButton>("PlayButton", home, {0.0f, -300.0f}, "PLAY", ShellPalette::GreenButton);

    // The result panels, over the level.
    auto* homeSwitch =
        Engine::GameObject::Create("ForceHomeScreenSwitch")->AddComponent<KvForceHomeScreenSwitch>();
    // One variable serves all three panels: each MakeResultPanel call overwrites it with the new
    // box. A panel's buttons must therefore be added before the next panel is made, or they would
    // land in the wrong dialogue.
    Engine::GameObject* dialogue = nullptr;
    // The count of 3 is repeated in ButtonY and AddRestartAndHome and must agree in each. It gives
    // a box 300 + 170 + 2 * 180 = 830 high, with Next at y = 415 - 300 = 115.
    auto* complete =
        MakeResultPanel<ToolkitDemoCompletePanel>("LevelCompletePanel", root, "LEVEL COMPLETE", 3, dialogue);
    AddToolkitButton<KvNextButton>("NextButton", *dialogue, {0.0f, ButtonY(3, 0)}, "NEXT",
                                   ShellPalette::GreenButton);
    AddRestartAndHome(*dialogue, 3, *homeSwitch);
    auto* failed = MakeResultPanel<KvLevelFailedPanel>("LevelFailedPanel", root, "LEVEL FAILED", 2, dialogue);
    AddRestartAndHome(*dialogue, 2, *homeSwitch);
    // A draw uses the failed panel's class with another title; what makes it the draw panel is the
    // field it is assigned to below.
    auto* draw = MakeResultPanel<KvLevelFailedPanel>("LevelDrawPanel", root, "DRAW", 2, dialogue);
    AddRestartAndHome(*dialogue, 2, *homeSwitch);

    // The fade above everything.
    KvFadePanel* fade = ToolkitDemoPanels::MakeFade(FadeColour);

    auto* ui = Engine::GameObject::Create("KvUIManager")->AddComponent<KvUIManager>();
    ui->mainMenu = menu;
    ui->fadePanel = fade;
    auto* panels = Engine::GameObject::Create("KvGameplayUIManager")->AddComponent<KvGameplayUIManager>();
    panels->levelCompletePanel = complete;
    panels->levelFailedPanel = failed;
    panels->levelDrawPanel = draw;

    // Last, so everything it reaches for is in place when it starts.
    auto* level = Engine::GameObject::Create("KvLevelManager")->AddComponent<KvLevelManager>();
    // After the first Play, a reload goes straight into the level unless the home screen switch
    // asks otherwise, which is why Home and Menu set it.
    level->nonRepeatableHomeScreen = true;
    // The three end buttons each copy this Ref, so a press after the manager is gone does nothing.
    Engine::Ref<KvLevelManager> manager(level);
    AddGameButton("WinButton", gameButtons, {-320.0f, GameButtonY}, "WIN", ShellPalette::GreenButton,
                  [manager] {
                      if (KvLevelManager* m = manager.Get())
                          m->LevelComplete();
                  });
    AddGameButton("LoseButton", gameButtons, {0.0f, GameButtonY}, "LOSE", ShellPalette::RedButton, [manager] {
        if (KvLevelManager* m = manager.Get())
            m->LevelFailed();
    });
    AddGameButton("DrawButton", gameButtons, {320.0f, GameButtonY}, "DRAW", ShellPalette::GreyButton,
                  [manager] {
                      if (KvLevelManager* m = manager.Get())
                          m->LevelDraw();
                  });

    // Leaving a running level for the home screen at once: the scene loads again straight away, without
    // the "Loading" hop, and the load stops on the home screen.
    auto* switcher = Engine::GameObject::Create("SceneSwitcher")->AddComponent<KvSceneSwitcher>();
    Engine::Ref<KvSceneSwitcher> toHome(switcher);
    Engine::Ref<KvForceHomeScreenSwitch> force(homeSwitch);
    AddGameButton("MenuButton", gameButtons, {0.0f, MenuButtonY}, "MENU", ShellPalette::BlueButton,
                  [toHome, force] {
                      // The switch is set before the load is asked for, so the request is in place
                      // when the scene starts again. Reversed, the load could begin without it and
                      // go straight into the level.
                      if (KvForceHomeScreenSwitch* f = force.Get())
                          f->Switch(true);
                      // The scene names itself as the target, so it is built anew from the start.
                      // This bypasses KvGameManager::Restart, which the result panels use to go
                      // through the loading scene.
                      if (KvSceneSwitcher* s = toHome.Get())
                          s->SwitchScene(std::string(ToolkitLevelFlowScene::Name));
                  });
}
