#include "demos/toolkit_level/ToolkitLoadingScene.h"

#include "demos/toolkit_level/DemoCanvasFit.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/loading/KvLoading.h"

#include "engine/ui/Slider.h"

void ToolkitLoadingScene::Build() {
    // Tuning values.
    const Engine::Color backdrop{0.16f, 0.2f, 0.32f, 1.0f};
    const glm::vec2 barSize{760.0f, 64.0f};

    Engine::GameObject& root = SceneUi::MakeCanvas("LoadingCanvas", 0)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    SceneUi::Stretched("Backdrop", root)->AddComponent<Engine::Image>()->SetColor(backdrop);
    SceneUi::Label("Title", root, {0.0f, 160.0f}, {900.0f, 160.0f}, "LOADING", 96);
    Engine::Image* track =
        SceneUi::MakeImage("Bar", root, {0.0f, -80.0f}, barSize, ShellPalette::Navy.WithAlpha(0.9f));
    // The bar shows progress; it is no control, so it takes no touch.
    track->SetRaycastTarget(false);
    auto* slider = track->GetGameObject().AddComponent<Engine::Slider>();

    auto* loading = Engine::GameObject::Create("KvLoading")->AddComponent<KvLoading>();
    loading->slider = slider;
}
