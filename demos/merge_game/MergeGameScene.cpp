/*
 * Builds the splash screen from code and sets up what has to exist before the first level: the
 * game manager, a fade panel, the splash timer and the key tester. Build only creates and wires
 * the objects; KvSplash then holds the delays and the fade panel it needs to move on.
 */
#include "demos/merge_game/MergeGameScene.h"

#include "demos/merge_game/MergeLevelScene.h"
#include "demos/merge_game/MergeTemplates.h"
#include "demos/toolkit_level/DemoCanvasFit.h"
#include "demos/toolkit_level/ToolkitDemoPanels.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/loading/KvSplash.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/systems/merger_api/KvMergerGameEventTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using Sports = KvMergerConstants::Enums::Sports;

// Tuning values.
constexpr Engine::Color Backdrop{0.12f, 0.2f, 0.38f, 1.0f};
constexpr Engine::Color FadeColour{0.04f, 0.05f, 0.09f, 1.0f};
constexpr float SplashSeconds = 4.0f;
// Used both as the fade's length and as the delay before the scene switch, so the screen is dark
// by the time the next scene loads.
constexpr float FadeSeconds = 0.2f;

} // namespace

void MergeGameScene::Build() {
    // Done first, so the level limits and starting points are set before the splash can load a
    // level.
    MergeLevels::EnsureGameManager();

    Engine::GameObject& root = SceneUi::MakeCanvas("SplashCanvas", 0)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    SceneUi::Stretched("Backdrop", root)->AddComponent<Engine::Image>()->SetColor(Backdrop);
    SceneUi::Label("Title", root, {0.0f, 330.0f}, {1000.0f, 180.0f}, "MERGE & FIGHT", 120);
    SceneUi::Label("Tagline", root, {0.0f, 190.0f}, {1000.0f, 90.0f}, "Buy, merge, fight!", 56)
        ->SetColor(ShellPalette::Gold);
    // A piece of each sport, as the levels show them.
    const Sports sports[] = {Sports::Football, Sports::Punching, Sports::BasketBall};
    for (int i = 0; i < 3; ++i) {
        // Gives x of -300, 0 and 300. The number on each chip is i + 1, so the sports array has to
        // keep the level order of the Looks table in MergeLevelScene.cpp.
        const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
        Engine::Image* chip = SceneUi::MakeImage("Sport", root, {x, -100.0f}, {240.0f, 240.0f},
                                                 MergeTemplates::SportColor(sports[i]), "Circle");
        chip->SetRaycastTarget(false);
        SceneUi::Label("Level", chip->GetGameObject(), {0.0f, 0.0f}, {240.0f, 200.0f}, std::to_string(i + 1),
                       110);
    }
    SceneUi::Label("Keys", root, {0.0f, -520.0f}, {1000.0f, 140.0f},
                   "Keys: N buys a piece, Space starts the fight", 40)
        ->SetColor(Engine::Color{0.8f, 0.85f, 1.0f});

    KvFadePanel* fade = ToolkitDemoPanels::MakeFade(FadeColour);
    fade->fadeInTime = FadeSeconds;

    auto* splash = Engine::GameObject::Create("KvSplash")->AddComponent<KvSplash>();
    splash->delayBeforeNextScene = SplashSeconds;
    splash->delayBeforeSceneSwitch = FadeSeconds;
    splash->fadePanel = fade;

    // The keys work in every level, so the tester outlives this scene.
    Engine::GameObject* tester = Engine::GameObject::Create("KvMergerGameEventTester");
    tester->AddComponent<KvMergerGameEventTester>();
    Engine::DontDestroyOnLoad(tester);
}
