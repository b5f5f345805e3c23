// Interactivity through the canvas groups above a control.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Combines the control's own state with its canvas groups on every call, so a group change takes
// effect without notifying the control.
bool Selectable::IsInteractable() const {
    return _interactable && IsLive() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
}

Graphic* Selectable::TargetGraphic() const {
    // A destroyed target also falls back to the object's own graphic.
    if (Graphic* g = _targetGraphic.Get())
        return g;
    return GetGameObject().GetComponent<Graphic>();
}

} // namespace Engine
