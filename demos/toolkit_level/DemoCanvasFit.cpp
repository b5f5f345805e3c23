/*
 * Compares the window's aspect with the canvas's reference aspect, then matches height (1) on a
 * wider window and width (0) on a narrower or equal one.
 */
#include "demos/toolkit_level/DemoCanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

void DemoCanvasFit::Fit() {
    Engine::Canvas* canvas = GetGameObject().GetComponent<Engine::Canvas>();
    if (!canvas)
        return;
    const glm::vec2 reference = canvas->ReferenceResolution();
    const bool wide = Engine::Screen::Aspect() > reference.x / reference.y;
    canvas->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
}
