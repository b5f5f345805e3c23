// JumpTween: moves a point to an end point in a straight line while hopping `jumps` times; each hop is
// a parabola that rises `power` above the line at its middle.
#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {

class JumpTween final : public TweenCore {
public:
    JumpTween(TweenManager& owner, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
              glm::vec3 end, float power, int jumps);

protected:
    void Capture() override;
    void Render(int loopIndex, double fraction) override;

private:
    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    glm::vec3 _endOption;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
    float _power;
    int _jumps;
};

} // namespace Engine
