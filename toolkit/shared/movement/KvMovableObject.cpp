// One easing step per call, or per frame while chasing.
#include "toolkit/shared/movement/KvMovableObject.h"

#include "engine/core/Time.h"

#include <algorithm>

void KvMovableObject::Start() {
    _transform = &GetTransform();
}

void KvMovableObject::Update() {
    if (_targetedMovement)
        Step(_targetPos);
}

void KvMovableObject::Move(glm::vec3 pos) {
    _targetedMovement = false;
    Step(pos);
}

void KvMovableObject::Move(glm::vec3 pos, bool moveTillReach) {
    if (moveTillReach && lerp) {
        _targetPos = pos;
        _targetedMovement = true;
        return;
    }
    Move(pos);
}

void KvMovableObject::Step(glm::vec3 toward) {
    // A move asked for before the start step still goes to the object's own transform.
    Engine::Transform& t = _transform ? *_transform : GetTransform();
    const float share = std::clamp(lerpSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    const glm::vec3 p = t.Position();
    t.SetPosition({p.x + (toward.x - p.x) * share, p.y, p.z + (toward.z - p.z) * share});
}
