// Toggle value changes.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

// Keeps the check graphic's alpha in step with the value; a click goes through SetIsOn and so
// notifies as code does.
void Toggle::SetIsOn(bool value) {
    if (_isOn == value)
        return;
    _isOn = value;
    // The graphic is updated first, so listeners find it current.
    Show();
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    Show();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    Show();
}

void Toggle::Show() {
    if (Graphic* g = _graphic.Get())
        g->SetRendererAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick() {
    if (!IsInteractable())
        return;
    SetIsOn(!_isOn);
}

} // namespace Engine
