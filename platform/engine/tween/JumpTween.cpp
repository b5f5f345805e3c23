/*
 * Capture fixes both ends of the path; Render then eases along the line between them, lifts y by
 * the current hop's parabola and passes the point to the setter.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

JumpTween::JumpTween(TweenManager& owner, std::function<glm::vec3()> getter,
                     std::function<void(glm::vec3)> setter, glm::vec3 end, float power, int jumps)
    : TweenCore(owner), _getter(std::move(getter)), _setter(std::move(setter)), _endOption(end),
      _power(power), _jumps(std::max(jumps, 1)) {}

void JumpTween::Capture() {
    _start = _getter();
    _end = relative ? _start + _endOption : _endOption;
}

void JumpTween::Render(int loopIndex, double fraction) {
    const float k = LeafEase(loopIndex, fraction);
    glm::vec3 p = _start + (_end - _start) * k;
    // The hops follow the eased progress, clamped so an overshooting ease does not add a hop.
    const float hops = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(_jumps);
    float phase = hops - std::floor(hops);
    if (hops >= static_cast<float>(_jumps))
        phase = 0.0f;
    // The factor 4 makes the lift equal _power at phase 0.5. With 2 jumps and k = 0.25, hops is
    // 0.5, so the first hop is at its top.
    p.y += 4.0f * _power * phase * (1.0f - phase);
    _setter(p);
}

} // namespace Engine
