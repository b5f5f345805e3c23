// Selectable: the base of controls the pointer works (buttons, toggles, sliders, text inputs).
// A control is interactable when its own flag is on, it is live, and every canvas group that applies to
// it allows interaction. A click reaches a control through the UI system: the raycast finds the topmost
// graphic, the click goes up from there to the first live control that takes clicks, and that control
// acts only if it is interactable (a non-interactable control still swallows the click).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Graphic;

class Selectable : public Behaviour {
public:
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool IsInteractable() const;

    // The graphic that shows the control's state; the object's own graphic when none is set.
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Whether clicks stop at this control (buttons, toggles and inputs do, sliders don't).
    [[nodiscard]] virtual bool TakesClicks() const { return false; }
    // A pointer click that reached this control; it acts only when interactable.
    virtual void OnPointerClick() {}

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
};

} // namespace Engine
