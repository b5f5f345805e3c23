// VirtualCamera: one shot of the camera rig. The live virtual camera (highest priority; among equals the
// one enabled last) drives the main camera in the rig's pass: its lens size, and its object's pose.
// With a follow target set, the rig first places this object at the target's position plus the follow
// offset; without one the object stays where it is (and code or tweens may move it).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <cstddef>

namespace Engine {

struct LensSettings {
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;
};

class VirtualCamera : public Behaviour {
public:
    [[nodiscard]] const LensSettings& Lens() const { return _lens; }
    void SetLens(const LensSettings& lens) { _lens = lens; }
    [[nodiscard]] float OrthographicSize() const { return _lens.orthographicSize; }
    void SetOrthographicSize(float size) { _lens.orthographicSize = size; }

    // Null (none) once the target object is destroyed.
    [[nodiscard]] GameObject* Follow() const { return _follow.Get(); }
    void SetFollow(GameObject* target) { _follow = target; }
    void SetFollow(Transform* target) { _follow = target ? &target->GetGameObject() : nullptr; }
    void SetFollow(std::nullptr_t) { _follow = nullptr; }
    [[nodiscard]] glm::vec3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(glm::vec3 offset) { _followOffset = offset; }

    [[nodiscard]] int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LensSettings _lens;
    Ref<GameObject> _follow;
    glm::vec3 _followOffset{0.0f};
    int _priority = 10;
};

} // namespace Engine
