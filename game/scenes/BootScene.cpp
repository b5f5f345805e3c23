// The boot scene: run-long managers and the loading screen.
#include "game/scenes/BootScene.h"

#include "game/scenes/AdsAndAnalyticsServices.h"
#include "game/scenes/FpsDisplayUi.h"
#include "game/scenes/HeartsAndBoostersInterface.h"

#include "game/interactive_components/scripts/Loading.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "toolkit/systems/in_app_review/KvInAppReviewManager.h"

#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"

#include <string>

void BootScene::Register() {
    Engine::SceneManager::Register(std::string(Name), [] { Build(); });
}

void BootScene::Build() {
    // Tuning values.
    const glm::vec2 barSize{760.0f, 48.0f};

    // Run-long managers first: everything after them may raise state changes or ask the controller.
    Engine::GameObject::Create("StatesHandler")->AddComponent<StatesHandler>();
    auto* controller =
        Engine::GameObject::Create("CabinoraGameController")->AddComponent<CabinoraGameController>();
    // The privacy text ships with the game and opens from the asset folder (the only local files the
    // link opener hands to the system); without it the button opens nothing, with the loader's error.
    controller->privacyPolicy = Engine::Assets::FileLink(PrivacyPolicyAsset).value_or("");
    BuildHeartsAndBoostersServices();
    BuildAdsAndAnalyticsServices();
    // Answers the menu's review request at level 5; it prepares the store's flow as it starts.
    Engine::GameObject::Create("KvInAppReviewManager")->AddComponent<KvInAppReviewManager>();

    Engine::Canvas* canvas = SceneUi::MakeCanvas("LoadingCanvas", 0);
    Engine::GameObject& root = canvas->GetGameObject();
    SceneUi::Stretched("Background", root)->AddComponent<Engine::Image>("loading_background");
    SceneUi::Label("Title", root, {0.0f, 300.0f}, {900.0f, 200.0f}, "CABINORA", 110);
    SceneUi::MakeImage("BarBack", root, {0.0f, -600.0f}, barSize, ShellPalette::Navy.WithAlpha(0.9f));
    Engine::Image* bar = SceneUi::MakeImage("BarFill", root, {0.0f, -600.0f}, barSize, ShellPalette::Gold);
    bar->SetType(Engine::ImageType::Filled);
    bar->SetFillMethod(Engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);

    auto* loading = Engine::GameObject::Create("Loading")->AddComponent<InteractiveComponents::Loading>();
    loading->loadingBar = bar;
    loading->loadingTime = LoadingTime;
    BuildFpsDisplay();
}
