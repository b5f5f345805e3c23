// Toggle: an on/off switch. onValueChanged runs once for every real change of the value, whether a
// click or code made it; setting the value it already has runs nothing. SetIsOnWithoutNotify changes it
// silently (for filling the switch from stored settings). The check-mark graphic fades with the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    // The check mark, shown while on.
    [[nodiscard]] Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    [[nodiscard]] bool TakesClicks() const override { return true; }
    void OnPointerClick() override;

private:
    void Show();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};

} // namespace Engine
