// The boot scene: run-long managers and the loading screen.
#include "Scenes/BootScene.h"

#include "Scenes/AdsAndAnalyticsServices.h"
#include "Scenes/FpsDisplayUi.h"
#include "Scenes/HeartsAndBoostersInterface.h"

#include "Interactive Components/Scripts/Loading.h"
#include "Scenes/SceneUi.h"
#include "Scripts/CabinoraGameController.h"
#include "Scripts/StatesHandler.h"

#include "engine/core/SceneManager.h"

#include <string>

// Registers a builder under the scene's name, and that builder creates the scene's objects in code
// when it is invoked. It sets up the state and game controllers first, then the services that may
// call on them, and last the loading canvas. The loading component receives the fill image and the
// duration, which ties the visible bar to the loading step.
void BootScene::Register() {
    Engine::SceneManager::Register(std::string(Name), [] { Build(); });
}

void BootScene::Build() {
    // Tuning values.
    const Engine::Color background{0.35f, 0.62f, 0.9f, 1.0f};
    const Engine::Color barBack{0.1f, 0.16f, 0.3f, 0.9f};
    const Engine::Color barFill{1.0f, 0.8f, 0.2f, 1.0f};
    const glm::vec2 barSize{760.0f, 48.0f};

    // Run-long managers first: everything after them may raise state changes or ask the controller.
    Engine::GameObject::Create("StatesHandler")->AddComponent<StatesHandler>();
    Engine::GameObject::Create("CabinoraGameController")->AddComponent<CabinoraGameController>();
    BuildHeartsAndBoostersServices();
    BuildAdsAndAnalyticsServices();

    Engine::Canvas* canvas = SceneUi::MakeCanvas("LoadingCanvas", 0);
    Engine::GameObject& root = canvas->GetGameObject();
    SceneUi::Stretched("Background", root)
        ->AddComponent<Engine::Image>("loading_background")
        ->SetColor(background);
    SceneUi::Label("Title", root, {0.0f, 300.0f}, {900.0f, 200.0f}, "CABINORA", 110);
    SceneUi::MakeImage("BarBack", root, {0.0f, -600.0f}, barSize, barBack);
    // Shares its position and size with the bar behind it, so the two must be moved or resized
    // together.
    Engine::Image* bar = SceneUi::MakeImage("BarFill", root, {0.0f, -600.0f}, barSize, barFill);
    bar->SetType(Engine::ImageType::Filled);
    bar->SetFillMethod(Engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);

    auto* loading = Engine::GameObject::Create("Loading")->AddComponent<InteractiveComponents::Loading>();
    // These fields are set once AddComponent has returned, so code that runs while the component
    // is being added cannot rely on them.
    loading->loadingBar = bar;
    loading->loadingTime = LoadingTime;
    BuildFpsDisplay();
}
