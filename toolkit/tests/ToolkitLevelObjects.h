// A toolkit level scene for tests, built the way a game's scene holds it: a home screen with its Play
// button, a full-screen fade, the three result panels (each closing through a KvDoScale on its box
// unless told otherwise), one always-visible row of Next, Restart and Home buttons, and the level
// manager last. Pieces can be left out to see how the rest copes.
#pragma once

#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/result_panels/KvLevelCompletePanel.h"
#include "toolkit/shared/result_panels/KvLevelFailedPanel.h"
#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/shared/ui_managers/KvGameplayUIManager.h"
#include "toolkit/shared/ui_managers/KvHomeButton.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/shared/ui_managers/KvNextButton.h"
#include "toolkit/shared/ui_managers/KvPlayButton.h"
#include "toolkit/shared/ui_managers/KvRestartButton.h"
#include "toolkit/shared/ui_managers/KvUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace KvTest {

// A level manager whose protected switches a test can reach, with a filter that can veto.
class TestLevelManager : public KvLevelManager {
public:
    bool vetoAutoStart = false;
    using KvLevelManager::SetShowVersusScreen;

protected:
    bool ForceHomeScreenFilter() override { return !vetoAutoStart; }
};

template <class B> B* MakeButton(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* g =
        Engine::GameObject::Create(name, true, parent ? &parent->GetTransform() : nullptr);
    g->AddComponent<Engine::Button>();
    return g->AddComponent<B>();
}

// Clicks a toolkit button through its engine button, as a pointer would once it reached it.
inline void Press(KvUIButton& button) {
    button.GetGameObject().GetComponent<Engine::Button>()->onClick.Invoke();
}

// A result panel (inactive) with a box child that carries the scale tween.
template <class Panel> Panel* MakeResultPanel(const std::string& name, bool withScale) {
    Engine::GameObject* g = Engine::GameObject::Create(name, false);
    auto* panel = g->AddComponent<Panel>();
    Engine::GameObject* box = Engine::GameObject::Create(name + "Box", true, &g->GetTransform());
    if (withScale)
        box->AddComponent<KvDoScale>();
    return panel;
}

struct LevelSceneOptions {
    bool uiManager = true;
    bool gameplayUiManager = true;
    bool scaleTweens = true;
};

template <class Manager = TestLevelManager> struct ToolkitLevelObjects {
    explicit ToolkitLevelObjects(LevelSceneOptions options = {}) {
        menu = Engine::GameObject::Create("MainMenu")->AddComponent<KvMainMenu>();
        play = MakeButton<KvPlayButton>("Play", &menu->GetGameObject());
        fade = Engine::GameObject::Create("Fade", false)->AddComponent<KvFadePanel>();
        fadeImage = fade->GetGameObject().AddComponent<Engine::Image>();
        fade->image = fadeImage;
        if (options.uiManager) {
            ui = Engine::GameObject::Create("UIManager")->AddComponent<KvUIManager>();
            ui->mainMenu = menu;
            ui->fadePanel = fade;
        }
        complete = MakeResultPanel<KvLevelCompletePanel>("LevelComplete", options.scaleTweens);
        failed = MakeResultPanel<KvLevelFailedPanel>("LevelFailed", options.scaleTweens);
        draw = MakeResultPanel<KvLevelFailedPanel>("LevelDraw", options.scaleTweens);
        if (options.gameplayUiManager) {
            panels = Engine::GameObject::Create("GameplayUIManager")->AddComponent<KvGameplayUIManager>();
            panels->levelCompletePanel = complete;
            panels->levelFailedPanel = failed;
            panels->levelDrawPanel = draw;
        }
        Engine::GameObject* row = Engine::GameObject::Create("ResultButtons");
        next = MakeButton<KvNextButton>("Next", row);
        restart = MakeButton<KvRestartButton>("Restart", row);
        home = MakeButton<KvHomeButton>("Home", row);
        level = Engine::GameObject::Create("LevelManager")->AddComponent<Manager>();
    }

    [[nodiscard]] float FadeAlpha() const { return fadeImage->Color().a; }
    [[nodiscard]] bool FadeShown() const { return fade->GetGameObject().ActiveSelf(); }
    [[nodiscard]] bool MenuShown() const { return menu->GetGameObject().ActiveSelf(); }

    KvMainMenu* menu = nullptr;
    KvPlayButton* play = nullptr;
    KvFadePanel* fade = nullptr;
    Engine::Image* fadeImage = nullptr;
    KvUIManager* ui = nullptr;
    KvLevelCompletePanel* complete = nullptr;
    KvLevelFailedPanel* failed = nullptr;
    KvLevelFailedPanel* draw = nullptr;
    KvGameplayUIManager* panels = nullptr;
    KvNextButton* next = nullptr;
    KvRestartButton* restart = nullptr;
    KvHomeButton* home = nullptr;
    Manager* level = nullptr;
};

} // namespace KvTest
