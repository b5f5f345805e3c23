// The aim point, or the object itself.
#include "toolkit/shared/health/KvHittablePoint.h"

// Resolved on each call, so setting, clearing or losing the chosen object takes effect at the next
// read or move.
Engine::Transform& KvHittablePoint::Aim() const {
    Engine::GameObject* point = hittablePoint.Get();
    return point ? point->GetTransform() : GetTransform();
}

glm::vec3 KvHittablePoint::GetHittablePoint() {
    return Aim().Position();
}

void KvHittablePoint::SetHittablePoint(glm::vec3 point) {
    Aim().SetPosition(point);
}
