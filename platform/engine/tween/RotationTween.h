// RotationTween: turns a rotation to an end rotation along the shorter arc. The end is worked out when
// the tween's turn comes (so a look-at aims from where the target stands then).
#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace Engine {

class RotationTween final : public TweenCore {
public:
    // Given the start rotation and the tween's relative flag, both known only at capture.
    using EndFromStart = std::function<glm::quat(glm::quat start, bool relative)>;

    RotationTween(TweenManager& owner, std::function<glm::quat()> getter,
                  std::function<void(glm::quat)> setter, EndFromStart end);

protected:
    void Capture() override;
    void Render(int loopIndex, double fraction) override;

private:
    std::function<glm::quat()> _getter;
    std::function<void(glm::quat)> _setter;
    EndFromStart _endFromStart;
    glm::quat _start{1, 0, 0, 0};
    glm::quat _end{1, 0, 0, 0};
};

} // namespace Engine
