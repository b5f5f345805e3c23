// KvBillboard: keeps an object turned toward the main camera. Each frame it looks at a point the
// camera's rotation carries from the object (the offset); with the default offset its forward axis
// points against the camera's, so its front faces the camera.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

class KvBillboard : public Engine::Behaviour {
public:
    // Editor-set.
    glm::vec3 _offset{0.0f, 0.0f, -1.0f};

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _mainCamera;
};
