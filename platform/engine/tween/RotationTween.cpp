#include "engine/tween/RotationTween.h"

#include <cmath>
#include <utility>

namespace Engine {

RotationTween::RotationTween(TweenManager& owner, std::function<glm::quat()> getter,
                             std::function<void(glm::quat)> setter, EndFromStart end)
    : TweenCore(owner), _getter(std::move(getter)), _setter(std::move(setter)),
      _endFromStart(std::move(end)) {}

void RotationTween::Capture() {
    _start = glm::normalize(_getter());
    _end = glm::normalize(_endFromStart(_start, relative));
    // q and -q are the same rotation; pick the one on the near side so the turn takes the short way.
    if (glm::dot(_start, _end) < 0.0f)
        _end = -_end;
}

void RotationTween::Render(int loopIndex, double fraction) {
    const float k = LeafEase(loopIndex, fraction);
    const float cosTheta = glm::clamp(glm::dot(_start, _end), -1.0f, 1.0f);
    glm::quat q;
    if (cosTheta > 0.9999f) {
        q = glm::normalize(glm::quat(_start.w + (_end.w - _start.w) * k, _start.x + (_end.x - _start.x) * k,
                                     _start.y + (_end.y - _start.y) * k, _start.z + (_end.z - _start.z) * k));
    } else {
        // Spherical interpolation written out so overshooting eases (k outside [0, 1]) extrapolate.
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        q = (std::sin((1.0f - k) * theta) / s) * _start + (std::sin(k * theta) / s) * _end;
    }
    _setter(glm::normalize(q));
}

} // namespace Engine
