// Fitting the orthographic view to the free band of the screen.
#include "demos/toolkit_behaviours/ToolkitDemoFraming.h"

#include "engine/core/Transform.h"
#include "engine/world/Screen.h"

#include <algorithm>
#include <limits>

void ToolkitDemoFraming::Frame() {
    Engine::Camera* view = camera.Get();
    if (!view || keepInView.empty())
        return;
    Engine::Transform& t = view->GetTransform();
    const glm::vec3 right = t.Right(), up = t.Up(), forward = t.Forward();

    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : keepInView) {
        const glm::vec2 onScreen(glm::dot(p, right), glm::dot(p, up));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
        centre += p;
    }
    centre /= static_cast<float>(keepInView.size());
    const glm::vec2 extent = high - low + glm::vec2(2.0f * margin);
    const glm::vec2 middle = 0.5f * (low + high);

    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float top = coveredTop * scale, bottom = coveredBottom * scale;
    const float band = std::max(height - top - bottom, 1.0f);
    // Half the view's height that fits the extent both across the screen and into the band.
    const float size = std::max(extent.x * height / (2.0f * width), extent.y * height / (2.0f * band));
    view->SetOrthographicSize(size);
    // The cameras stacked over this one draw over its picture, so they frame the same view.
    for (Engine::Camera* overlay : view->CameraStack())
        overlay->SetOrthographicSize(size);

    // The band's middle is (bottom - top) / 2 pixels above the screen's; the view moves down by as much.
    const float pixelsPerUnit = height / (2.0f * size);
    const float lift = 0.5f * (bottom - top) / pixelsPerUnit;
    const float along = glm::dot(centre, forward);
    t.SetPosition(right * middle.x + up * (middle.y - lift) + forward * (along - distance));
}
