// RectTransform: anchored layout of a UI element inside its parent's rectangle. It sits beside the
// object's Transform and keeps that Transform's local x and y in step with the layout:
//
//   size            = (anchorMax - anchorMin) * parentSize + sizeDelta
//   anchor point    = parentMin + parentSize * lerp(anchorMin, anchorMax, pivot)   (parent's local space)
//   local position  = anchor point + anchoredPosition                              (where the pivot sits)
//
// The anchored position is the stored truth, so an element follows its anchors when the parent resizes
// (a dialogue made taller, a resized window); but when something moves the Transform itself (a tween, an
// instantiation at a screen point), the next layout pass takes the new position and derives the
// anchored position from it. Under a screen-space canvas, world units are screen pixels (origin at the
// bottom-left, y up), so an element's world position is its pivot's screen position.
// An object between two elements without a RectTransform passes its parent's rectangle through.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {

class RectTransform : public Component {
public:
    [[nodiscard]] glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 v) { _anchorMin = v; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 v) { _anchorMax = v; }
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 v) { _pivot = v; }
    [[nodiscard]] glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 v) { _sizeDelta = v; }
    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Anchors at one point with this size, as fixed-size elements are usually set up.
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
    }

    // The rectangle in this element's own space (the pivot at the origin), after layout.
    [[nodiscard]] UiRect Rect() const;
    // The four corners in world space (screen pixels under a screen-space canvas): bottom-left,
    // top-left, top-right, bottom-right.
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;
    // The axis-aligned screen rectangle around the corners.
    [[nodiscard]] UiRect ScreenRect() const;
    // Whether a screen point falls inside, tested in the element's own plane (rotation and scale count).
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The rectangle that a child of this transform's object is laid out in, in this object's local
    // space, for any object under a canvas (with or without a RectTransform).
    [[nodiscard]] static UiRect ParentRectOf(const Transform& child);

private:
    friend class Canvas;
    // Runs the layout of this element (and, first, of its parents); returns its local rectangle.
    UiRect Layout() const;
    [[nodiscard]] glm::vec2 AnchorPoint(const UiRect& parent) const;

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    // Layout state: mutable because queries run the layout lazily.
    mutable glm::vec2 _anchoredPosition{0.0f};
    mutable glm::vec2 _writtenLocal{0.0f};
    mutable bool _placed = false;
};

} // namespace Engine
