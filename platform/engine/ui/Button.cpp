// Button click.
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick() {
    if (!IsInteractable())
        return;
    onClick.Invoke();
}

} // namespace Engine
