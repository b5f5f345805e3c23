// PointerRouter: decides who gets the primary pointer. A press that lands on a UI raycast target belongs
// to the UI until it is released (the UI system's press and click routing, slider drags); a press
// anywhere else belongs to the game, which then sees the button and the pointer through Input. The game
// never sees a press the UI took, and the UI never clicks on a press the game took. Pointer points are
// screen pixels (origin bottom-left, y up).
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

#include <glm/glm.hpp>

namespace Desktop {

class PointerRouter {
public:
    enum class Owner { None, Ui, Game };

    void Down(glm::vec2 point);
    void Move(glm::vec2 point);
    void Up(glm::vec2 point);
    // The pointer went away mid-press (the window lost it): the press ends without a click.
    void Cancel();

    [[nodiscard]] Owner PressOwner() const { return _owner; }
    // The control under a UI press, while it is held (for the pressed tint).
    [[nodiscard]] Engine::Selectable* PressedControl() const { return _pressed.Get(); }

private:
    void DragSlider(glm::vec2 point) const;

    Owner _owner = Owner::None;
    Engine::Ref<Engine::Selectable> _pressed;
    Engine::Ref<Engine::Slider> _slider;
    glm::vec2 _last{0.0f};
};

} // namespace Desktop
