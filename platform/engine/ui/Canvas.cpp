// Canvas scaling and root placement.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Finds a canvas's place among its ancestors and turns the screen size into its scale, size and
// position. Parentage is not cached: it is read by walking up the Transform parents, so a
// reparented canvas counts at the next query. RootRect does the placing with the factor from
// ScaleFactor and writes it into the Transform and any RectTransform. Enabling registers the
// canvas with the UI system, then places it through PlaceIfRoot.
Canvas* ParentCanvas(const GameObject& g) {
    for (const Transform* t = g.GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* c = t->GetGameObject().GetComponent<Canvas>())
            return c;
    return nullptr;
}
} // namespace

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
}

float Canvas::ScaleFactor() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize || _renderMode == Engine::RenderMode::WorldSpace)
        return _constantScale;
    const glm::vec2 screen = UiSystem::ScreenSize();
    // Keeps zero divisors and the logarithm of zero out of the steps below.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    const float widthRatio = screen.x / _referenceResolution.x;
    const float heightRatio = screen.y / _referenceResolution.y;
    switch (_screenMatchMode) {
    case Engine::ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case Engine::ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case Engine::ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 become 1 and -1,
    // giving a factor of 1, where a plain average would give 1.25.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(GetGameObject()) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c->GetGameObject()))
        c = p;
    return *c;
}

Canvas& Canvas::SortingCanvas() {
    Canvas* c = this;
    while (!c->_overrideSorting) {
        Canvas* p = ParentCanvas(c->GetGameObject());
        if (!p)
            break;
        c = p;
    }
    return *c;
}

UiRect Canvas::RootRect() {
    RectTransform* rt = GetGameObject().GetComponent<RectTransform>();
    const glm::vec2 pivot = rt ? rt->_pivot : glm::vec2(0.5f);
    // These canvases keep their own Transform; without a RectTransform their rectangle is empty.
    if (_renderMode == Engine::RenderMode::WorldSpace || !IsRootCanvas()) {
        const glm::vec2 size = rt ? rt->_sizeDelta : glm::vec2(0.0f);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    const glm::vec2 screen = UiSystem::ScreenSize();
    const float scale = ScaleFactor();
    const glm::vec2 size = scale > 0.0f ? screen / scale : screen;
    if (rt) {
        // Overwritten on every placement, so a size or anchors set on a root screen canvas do not
        // last.
        rt->_sizeDelta = size;
        rt->_anchorMin = rt->_anchorMax = glm::vec2(0.0f);
    }
    Transform& t = GetTransform();
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetPosition({screen.x * pivot.x, screen.y * pivot.y, 0.0f});
    glm::vec3 parentScale(1.0f);
    if (const Transform* p = t.Parent())
        parentScale = p->LossyScale();
    // Dividing by the parent's scale cancels it, so the factor holds in world space: factor 2
    // under a parent scaled by 4 gives local scale 0.5. A zero parent scale counts as 1 to avoid
    // dividing by zero.
    const auto safe = [](float s) { return s != 0.0f ? s : 1.0f; };
    t.SetLocalScale({scale / safe(parentScale.x), scale / safe(parentScale.y), 1.0f / safe(parentScale.z)});
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Canvas::OnEnable() {
    Runtime::Current().Get<UiSystem>().Add(*this);
    PlaceIfRoot();
}

void Canvas::PlaceIfRoot() {
    if (_renderMode != Engine::RenderMode::WorldSpace && IsRootCanvas())
        RootRect();
}

void Canvas::OnDisable() {
    if (auto* ui = Runtime::Current().Find<UiSystem>())
        ui->Remove(*this);
}

} // namespace Engine
