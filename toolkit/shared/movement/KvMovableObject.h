// KvMovableObject: eases its object across the ground plane toward a point, one step per call or, when
// asked to move till it reaches, a step every frame until the next one-step move replaces the chase.
//
// Works in world space: it reads the world position, keeps the current world height and writes the
// world position, so a parented object goes to the world point it was given.
#pragma once

#include "toolkit/shared/movement/IKvMovable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

class KvMovableObject : public Engine::Behaviour, public IKvMovable {
public:
    // Editor-set.
    bool lerp = true;
    // Share of the remaining distance covered per second; a step covers at most all of it.
    float lerpSpeed = 10.0f;

    // Ends any chase and makes one step toward pos.
    void Move(glm::vec3 pos) override;
    // With moveTillReach and lerp: chase pos from the next frame on (the chase never ends by itself).
    // Otherwise the same as Move(pos).
    virtual void Move(glm::vec3 pos, bool moveTillReach);

    [[nodiscard]] bool TargetedMovement() const { return _targetedMovement; }
    [[nodiscard]] glm::vec3 TargetPos() const { return _targetPos; }

protected:
    void Start() override;
    void Update() override;

private:
    void Step(glm::vec3 toward);

    Engine::Transform* _transform = nullptr;
    bool _targetedMovement = false;
    glm::vec3 _targetPos{0.0f};
};
