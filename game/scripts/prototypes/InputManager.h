// InputManager: the placement prototype's pointer reader. It finds the point of the placement layer
// under the pointer and remembers it, so the pointer leaving the layer leaves the answer where it was
// (the origin until the first hit). It also announces a primary press and the Escape key, for whoever
// may listen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

class InputManager : public Engine::Behaviour {
public:
    // How far the pointer's ray looks for the placement layer.
    static constexpr float MaxRayDistance = 100.0f;

    // Editor-set.
    Engine::Ref<Engine::Camera> sceneCamera;
    int placementLayermask = 0;

    Engine::Event<> OnClicked;
    Engine::Event<> OnExit;

    [[nodiscard]] static bool IsPointerOverUI();
    // The placement-layer point under the pointer, or the last one found.
    glm::vec3 GetSelectedMapPosition();

protected:
    void Update() override;

private:
    glm::vec3 lastPosition{0.0f};
    bool _reportedNoCamera = false;
};
