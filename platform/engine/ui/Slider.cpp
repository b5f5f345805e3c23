// Slider value rules.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Funnels each change of value or range through Clamp and Set, which stores and announces a value
// only when the result differs.
float Slider::Clamp(float value) const {
    // std::clamp needs its low bound first, and the minimum may be set above the maximum.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    float v = std::clamp(value, lo, hi);
    if (_wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    if (v == _value)
        return;
    _value = v;
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float value) {
    if (_min == value)
        return;
    _min = value;
    // Setting the current value again applies the new bound, and notifies if that moved it.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    if (_max == value)
        return;
    _max = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    if (_wholeNumbers == value)
        return;
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    if (_max == _min)
        return 0.0f;
    return (_value - _min) / (_max - _min);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(_min + (_max - _min) * std::clamp(t, 0.0f, 1.0f));
}

} // namespace Engine
