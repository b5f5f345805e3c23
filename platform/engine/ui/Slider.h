// Slider: a value between a minimum and a maximum, rounded to whole numbers when asked. The value is
// always kept inside the range (changing the range pulls it in); onValueChanged runs once for every real
// change, from code or from a drag.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable {
public:
    Event<float> onValueChanged;

    [[nodiscard]] float MinValue() const { return _min; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float t);

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

} // namespace Engine
