// UiDriver: test helper that works UI controls the way a pointer does, through the UI system's raycast
// and click routing, so everything that would stop a real finger stops it too: an inactive control or
// parent, a disabled or non-interactable control, a canvas group that turns interaction or raycasts
// off, or another graphic drawn on top.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::Testing {

class UiDriver {
public:
    // The screen point at the centre of a UI element's rectangle (its object's own RectTransform).
    [[nodiscard]] static glm::vec2 CenterOf(const Component& element) {
        if (const auto* rt = element.GetGameObject().GetComponent<RectTransform>())
            return rt->ScreenRect().Center();
        return glm::vec2(element.GetTransform().Position());
    }

    // Presses and releases at the control's centre; true when the click reached this control and it acted.
    static bool Click(Selectable& control) { return Click(CenterOf(control)) == &control; }

    // Presses and releases at a screen point; the control that acted, or null.
    static Selectable* Click(glm::vec2 screenPoint) { return Ui().Click(screenPoint); }

    // Clicks a text field to edit it, types, and submits.
    static void Type(Selectable& field, const std::string& text) {
        Click(field);
        Ui().TypeText(text);
        Ui().Submit();
    }

private:
    static UiSystem& Ui() { return Runtime::Current().Get<UiSystem>(); }
};

} // namespace Engine::Testing
