// Graphic lookups and the hit test the UI raycast uses.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Looks up canvas, rectangle and group alpha afresh on each call, so hierarchy changes show at
// once; a graphic without a RectTransform is never hit by this test.
Canvas* Graphic::Canvas() const {
    return GetGameObject().GetComponentInParent<Engine::Canvas>(true);
}

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject().GetComponent<RectTransform>();
}

// The colour's own alpha is included: 0.5 in each of the three factors gives 0.125.
float Graphic::EffectiveAlpha() const {
    return _color.a * _rendererAlpha * CanvasGroup::CombinedAlpha(GetGameObject());
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
    const RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

} // namespace Engine
