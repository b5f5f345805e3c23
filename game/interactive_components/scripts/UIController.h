// UIController: switches between the main menu and the gameplay interface. It opens the gameplay
// interface when a level starts (or the heart-refill panel when no heart is left), returns to the menu
// after a level and reloads the gameplay scene behind it, runs the menu's two tabs, fills the level
// strip with its party-plane icons, asks for a store review at level 5, and lifts the loading overlay
// after start-up. It lives in the menu scene, which stays loaded, because it reloads the gameplay scene.
#pragma once

#include "game/scripts/level_flow/UiControllerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string_view>
#include <vector>

namespace InteractiveComponents {

class UIController : public Engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<UiControllerEvent> {
public:
    // The name the gameplay scene is unloaded and loaded under after boot (the lookup ignores case).
    static constexpr std::string_view GameplaySceneName = "Gameplay";
    static constexpr std::string_view LevelLabelPrefix = "LEVEL ";
    static constexpr std::string_view PartyPlaneLine = "PartyPlane: {0}   {1}";
    static constexpr float OverlayDelay = 0.5f;
    static constexpr int ReviewLevel = 5;

    // Editor-set.
    Engine::Ref<Engine::Toggle> startBtn;
    Engine::Ref<Engine::GameObject> startActive;
    Engine::Ref<Engine::GameObject> startDisable;
    Engine::Ref<Engine::GameObject> leagueActive;
    Engine::Ref<Engine::GameObject> leagueDisable;
    Engine::Ref<Engine::GameObject> leaguePopup;
    Engine::Ref<Engine::GameObject> mainMenu;
    Engine::Ref<Engine::GameObject> gamePlay;
    Engine::Ref<Engine::GameObject> loading;
    Engine::Ref<Engine::GameObject> refillHeart;
    std::vector<Engine::Ref<Engine::GameObject>> disableGamePlayUI;
    std::vector<Engine::Ref<Engine::Text>> planeLevelsTxt;
    std::vector<Engine::Ref<Engine::GameObject>> bossIcons;
    Engine::Ref<Engine::Text> gamelevelTxt;

    void ShowGamePlay();
    void ShowMainMenu();
    void SetLevels();
    void OptionTab();
    void PrivacyPolicy();

    void OnKvEvent(UiControllerEvent kvEvent) override;

    // The level label and strip for level L: label i shows L - 1 + i, and from the second label on its
    // icon shows whether that level flies the party plane. UILauncher fills them the same way at launch.
    static void ShowLevels(int level, Engine::Text* levelLabel,
                           const std::vector<Engine::Ref<Engine::Text>>& strip,
                           const std::vector<Engine::Ref<Engine::GameObject>>& icons);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine HideOverlay();
    Engine::Routine ReloadGameplay();
};

} // namespace InteractiveComponents
