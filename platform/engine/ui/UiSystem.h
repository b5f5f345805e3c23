// UiSystem: the UI's event system. It knows the live canvases, orders their graphics for drawing,
// answers raycasts and routes pointer presses and typed text to controls.
//
// Raycast order (topmost first): overlay canvases above camera canvases, then higher sorting order,
// then the canvas created later; inside a canvas the graphic drawn later (later in hierarchy order:
// depth first, siblings in order) is on top. A graphic is hit only while it is live, a raycast target,
// under the point, and no canvas group above it turns raycasts off. World-space canvases are drawn but
// not hit by screen raycasts.
//
// Screen points are in pixels, origin bottom-left, y up, as the Screen and the cameras use them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class InputField;
class Selectable;

class UiSystem : public RuntimeSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    [[nodiscard]] static glm::vec2 ScreenSize();

    // Draw groups (root canvases and canvases that override sorting), bottom first.
    [[nodiscard]] std::vector<Canvas*> DrawGroups() const;
    // The same into the caller's list (emptied first), which a renderer keeps from frame to frame.
    void DrawGroups(std::vector<Canvas*>& out) const;
    // The live graphics of one draw group, in draw order.
    [[nodiscard]] std::vector<Graphic*> GraphicsOf(Canvas& group) const;
    void GraphicsOf(Canvas& group, std::vector<Graphic*>& out) const;
    // Every live graphic, bottom first.
    [[nodiscard]] std::vector<Graphic*> DrawOrder() const;

    [[nodiscard]] std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint) const;
    [[nodiscard]] Graphic* Raycast(glm::vec2 screenPoint) const;
    [[nodiscard]] bool IsPointerOverUI(glm::vec2 screenPoint) const {
        return Raycast(screenPoint) != nullptr;
    }

    // The pointer as input last reported it.
    [[nodiscard]] glm::vec2 PointerPosition() const { return _pointer; }
    void SetPointerPosition(glm::vec2 screenPoint) { _pointer = screenPoint; }
    // Whether the current pointer position is over a UI raycast target.
    [[nodiscard]] static bool IsPointerOverGameObject();

    // The control a press or click at this point would reach (the first live control that takes clicks
    // above the topmost graphic), whether or not it is interactable.
    [[nodiscard]] Selectable* ClickTargetAt(glm::vec2 screenPoint) const;
    // A press and a release. The release clicks the control it is over when the press went down on that
    // same control; it returns the control that acted, or null (nothing there, another control, or the
    // control was not interactable). A press ends the edit of a text field it does not land on.
    void PointerDown(glm::vec2 screenPoint);
    Selectable* PointerUp(glm::vec2 screenPoint);
    // Press and release at one point.
    Selectable* Click(glm::vec2 screenPoint);

    // Text editing: typed text and backspace go to the field being edited; Submit ends its edit.
    [[nodiscard]] InputField* FocusedInput() const { return _focused.Get(); }
    void SetFocusedInput(InputField* field);
    void TypeText(const std::string& typed);
    void Backspace();
    void Submit();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    Runtime& _runtime;
    std::size_t _placeHook = 0;
    std::vector<Canvas*> _canvases;
    glm::vec2 _pointer{-1.0f, -1.0f};
    Ref<Selectable> _pressed;
    bool _pressActive = false;
    Ref<InputField> _focused;
};

} // namespace Engine
