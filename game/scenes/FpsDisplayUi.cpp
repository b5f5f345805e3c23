// The frame-rate read-out's canvas and label.
#include "game/scenes/FpsDisplayUi.h"

#include "game/scenes/SceneUi.h"
#include "game/scripts/interface/FPSDisplay.h"

void BuildFpsDisplay() {
    // Tuning values.
    constexpr int sortingOrder = 200; // above the loading overlay
    constexpr glm::vec2 position{440.0f, 935.0f};
    constexpr glm::vec2 size{180.0f, 44.0f};
    constexpr int fontSize = 30;
    const Engine::Color color{1.0f, 1.0f, 1.0f, 0.7f};

    Engine::Canvas* canvas = SceneUi::MakeCanvas("FpsCanvas", sortingOrder);
    Engine::GameObject& root = canvas->GetGameObject();
    Engine::Text* label = SceneUi::Label("FpsLabel", root, position, size, "", fontSize);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleRight);
    // In the top-right corner of any screen, over the top bar's empty end.
    SceneUi::PinToEdge(label->GetGameObject(), SceneUi::Edge::Top);
    // On the canvas itself, so the label comes along when the read-out keeps its object across loads.
    root.AddComponent<FPSDisplay>()->fpsText = label;
}
