// KvUiToWorldPos: puts a screen-space interface element over a point of the 3D world (a transform plus
// an offset) each time it becomes active. It does not follow the point afterwards.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

class KvUiToWorldPos : public Engine::Behaviour {
public:
    // Editor-set, or by SetPlacementTransform: the object whose position is followed.
    Engine::Ref<Engine::GameObject> placementPosition;
    glm::vec3 offset{0.0f};

    void SetPlacementTransform(Engine::Transform* t);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Camera> _mainCamera;
};
