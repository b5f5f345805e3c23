// Keyframe: one key of an AnimationCurve. Tangents are slopes (value per unit of time) on each side of
// the key, so a curve can turn sharply at a key.
#pragma once

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

} // namespace Engine
