// UI first, then the game.
#include "desktop/PointerRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Input.h"

#include <algorithm>

namespace Desktop {

namespace {

Engine::UiSystem& Ui() {
    return Engine::Runtime::Current().Get<Engine::UiSystem>();
}

// The interactable slider the topmost graphic belongs to, if any: sliders take drags, not clicks, so
// the UI system's click routing passes them over.
Engine::Slider* SliderAt(glm::vec2 point) {
    Engine::Graphic* top = Ui().Raycast(point);
    for (const Engine::Transform* t = top ? &top->GetTransform() : nullptr; t; t = t->Parent())
        if (auto* s = t->GetGameObject().GetComponent<Engine::Slider>(); s && s->IsLive())
            return s->IsInteractable() ? s : nullptr;
    return nullptr;
}

} // namespace

void PointerRouter::Down(glm::vec2 point) {
    if (_owner != Owner::None)
        Up(_last);
    _last = point;
    Engine::UiSystem& ui = Ui();
    ui.SetPointerPosition(point);
    if (ui.Raycast(point)) {
        _owner = Owner::Ui;
        _pressed = ui.ClickTargetAt(point);
        _slider = SliderAt(point);
        ui.PointerDown(point);
        DragSlider(point);
        return;
    }
    _owner = Owner::Game;
    // A press on the game ends any text edit, as a press on another control would.
    if (Engine::InputField* editing = ui.FocusedInput())
        Engine::Runtime::Guard(editing, "end edit", [&] { ui.SetFocusedInput(nullptr); });
    Engine::Input::FeedMousePosition(point);
    Engine::Input::FeedMouseButton(0, true);
}

void PointerRouter::Move(glm::vec2 point) {
    _last = point;
    Ui().SetPointerPosition(point);
    if (_owner == Owner::Ui) {
        DragSlider(point);
        return;
    }
    Engine::Input::FeedMousePosition(point);
}

void PointerRouter::Up(glm::vec2 point) {
    _last = point;
    const Owner owner = _owner;
    _owner = Owner::None;
    _pressed = nullptr;
    _slider = nullptr;
    if (owner == Owner::Ui) {
        Ui().PointerUp(point);
    } else if (owner == Owner::Game) {
        Engine::Input::FeedMousePosition(point);
        Engine::Input::FeedMouseButton(0, false);
    } else {
        Ui().SetPointerPosition(point);
    }
}

void PointerRouter::Cancel() {
    if (_owner == Owner::Game) {
        Engine::Input::FeedMouseButton(0, false);
    } else if (_owner == Owner::Ui) {
        // Released off every control, so the UI system ends the press without clicking.
        Ui().PointerUp({-1.0e6f, -1.0e6f});
    }
    _owner = Owner::None;
    _pressed = nullptr;
    _slider = nullptr;
}

void PointerRouter::DragSlider(glm::vec2 point) const {
    Engine::Slider* slider = _slider.Get();
    if (!slider || !slider->IsInteractable())
        return;
    const auto* rt = slider->GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rt)
        return;
    const Engine::UiRect r = rt->ScreenRect();
    if (r.width <= 0.0f)
        return;
    const float t = std::clamp((point.x - r.x) / r.width, 0.0f, 1.0f);
    Engine::Runtime::Guard(slider, "slider drag", [&] { slider->SetNormalizedValue(t); });
}

} // namespace Desktop
