// KvHittablePoint: names the point of an object that others aim at: a chosen child (or any object) when
// set, otherwise the object itself.
#pragma once

#include "toolkit/shared/health/IKvHittable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KvHittablePoint : public Engine::Behaviour, public virtual IKvHittable {
public:
    // Editor-set, optional.
    Engine::Ref<Engine::GameObject> hittablePoint;

    [[nodiscard]] glm::vec3 GetHittablePoint() override;
    // Moves the aim point, or the object itself when no aim point is set.
    void SetHittablePoint(glm::vec3 point) override;

private:
    [[nodiscard]] Engine::Transform& Aim() const;
};
