#include "demos/toolkit_level/ToolkitLoadingScene.h"

#include "demos/toolkit_level/DemoCanvasFit.h"
#include "demos/toolkit_level/ToolkitDemoPanels.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/systems/merger_api/KvMergerLoading.h"

#include "engine/ui/Slider.h"

void ToolkitLoadingScene::Build() {
    // Tuning values.
    const Engine::Color backdrop{0.16f, 0.2f, 0.32f, 1.0f};
    const Engine::Color fadeColour{0.04f, 0.05f, 0.09f, 1.0f};
    const glm::vec2 barSize{760.0f, 64.0f};
    const float buildingSide = 520.0f;

    Engine::GameObject& root = SceneUi::MakeCanvas("LoadingCanvas", 0)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    SceneUi::Stretched("Backdrop", root)->AddComponent<Engine::Image>()->SetColor(backdrop);
    SceneUi::Label("Title", root, {0.0f, 560.0f}, {900.0f, 160.0f}, "LOADING", 96);
    // The building goes up while the level loads and stands finished when it is ready.
    Engine::Image* building =
        SceneUi::Icon("Building", root, {0.0f, 160.0f}, buildingSide, "loading_building_small");
    Engine::Image* track =
        SceneUi::MakeImage("Bar", root, {0.0f, -230.0f}, barSize, ShellPalette::Navy.WithAlpha(0.9f));
    // The bar shows progress; it is no control, so it takes no touch.
    track->SetRaycastTarget(false);
    auto* slider = track->GetGameObject().AddComponent<Engine::Slider>();

    KvFadePanel* fade = ToolkitDemoPanels::MakeFade(fadeColour);

    auto* loading = Engine::GameObject::Create("KvLoading")->AddComponent<KvMergerLoading>();
    loading->slider = slider;
    // The slider draws its own handle over the bar's image, so hiding that image takes the bar away.
    loading->sliderHandle = track;
    loading->buildingImage = building;
    loading->bigBuilding = "loading_building_big";
    loading->fadePanel = fade;
}
