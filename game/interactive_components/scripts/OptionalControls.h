// The shell's controls are editor-set references that a scene may leave out (a menu without the
// gameplay copy of a label, a panel without its ad button). These helpers act on a control when it is
// there and do nothing when it is not, so every controller treats a missing one the same way.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace InteractiveComponents::OptionalControls {

inline void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (Engine::Text* t = label.Get())
        t->SetText(std::move(text));
}

inline void SetObjectActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get())
        o->SetActive(active);
}

// Shows or hides the button's whole object.
inline void ShowControl(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.Get())
        b->GetGameObject().SetActive(shown);
}

inline void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (Engine::Button* b = button.Get())
        b->SetInteractable(interactable);
}

} // namespace InteractiveComponents::OptionalControls
