// Button: runs its click listeners when an interactable click reaches it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    // Listeners bound by scene builders and components.
    Action onClick;

    [[nodiscard]] bool TakesClicks() const override { return true; }
    void OnPointerClick() override;
};

} // namespace Engine
