// Lazy anchored layout, run from the canvas down on every query.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// Computes rectangles on demand: a query runs Layout, which first lays out the parents through
// ParentRectOf up to the root canvas. Even const queries can therefore move Transforms along that
// chain. _writtenLocal remembers the local x and y last seen or written, which is how Layout tells
// its own placement from a move made elsewhere.
const RectTransform* RectOf(const GameObject& g) {
    return g.GetComponent<RectTransform>();
}
} // namespace

UiRect RectTransform::ParentRectOf(const Transform& child) {
    const Transform* parent = child.Parent();
    if (!parent)
        return {};
    const GameObject& p = parent->GetGameObject();
    // Tested before the canvas because Layout handles a root canvas itself.
    if (const RectTransform* rt = RectOf(p))
        return rt->Layout();
    if (Canvas* canvas = p.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return canvas->RootRect();
    return ParentRectOf(*parent);
}

glm::vec2 RectTransform::AnchorPoint(const UiRect& parent) const {
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.Min() + parent.Size() * anchor;
}

UiRect RectTransform::Layout() const {
    Transform& t = GetTransform();
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        // A root canvas is sized and placed by the screen, never by its anchors.
        return canvas->RootRect();
    }
    const UiRect parent = ParentRectOf(t);
    const glm::vec2 size = (_anchorMax - _anchorMin) * parent.Size() + _sizeDelta;
    const glm::vec2 anchor = AnchorPoint(parent);
    glm::vec3 local = t.LocalPosition();
    // With the anchor at 100 and an offset of 20, layout writes 120. If a tween then sets 150, the
    // offset becomes 50; if the anchor later moves to 200, layout writes 250. A change in z alone
    // is not noticed.
    if (!_placed || glm::vec2(local) != _writtenLocal) {
        // First layout, or something moved the Transform: its position wins.
        _anchoredPosition = glm::vec2(local) - anchor;
    } else {
        const glm::vec2 want = anchor + _anchoredPosition;
        local.x = want.x;
        local.y = want.y;
        t.SetLocalPosition(local);
    }
    _writtenLocal = glm::vec2(local);
    _placed = true;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Layout();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Transform& t = GetTransform();
    const UiRect parent = ParentRectOf(t);
    const glm::vec2 want = AnchorPoint(parent) + position;
    glm::vec3 local = t.LocalPosition();
    local.x = want.x;
    local.y = want.y;
    t.SetLocalPosition(local);
    // Recording the written position makes the next Layout treat it as its own, so the element
    // still follows its anchors if the parent resizes before then.
    _anchoredPosition = position;
    _writtenLocal = want;
    _placed = true;
}

UiRect RectTransform::Rect() const {
    return Layout();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    // Must precede the TransformPoint calls, since layout may move this Transform or its parents.
    const UiRect r = Layout();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.XMin(), r.YMin(), 0.0f}), t.TransformPoint({r.XMin(), r.YMax(), 0.0f}),
            t.TransformPoint({r.XMax(), r.YMax(), 0.0f}), t.TransformPoint({r.XMax(), r.YMin(), 0.0f})};
}

UiRect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    // Corners can swap sides under rotation, so both bounds are searched over all four.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const UiRect r = Layout();
    const Transform& t = GetTransform();
    // Borrowing the element's world z puts the point in the plane of an unrotated element.
    const glm::vec3 local = t.InverseTransformPoint({screenPoint.x, screenPoint.y, t.Position().z});
    return r.Contains(glm::vec2(local));
}

} // namespace Engine
