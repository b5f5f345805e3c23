// AnimationCurve: a keyframed curve evaluated with cubic Hermite segments between keys and held flat
// before the first and after the last key. Used as a custom ease (progress in, eased progress out) and
// by anything else that wants an editor-style curve.
#pragma once

#include "engine/tween/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Keeps the keys sorted by time; returns the index the key landed at.
    int AddKey(Keyframe key);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    [[nodiscard]] int Length() const { return static_cast<int>(_keys.size()); }

    // An empty curve gives 0; one key gives its value everywhere.
    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
