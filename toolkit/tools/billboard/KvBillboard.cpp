// Facing the camera.
#include "toolkit/tools/billboard/KvBillboard.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

// Looks up the main camera once in Awake, then re-aims the object in each Update at a point set by
// the camera's rotation alone, so the camera's position plays no part.
void KvBillboard::Awake() {
    _mainCamera = Engine::Camera::Main();
    if (!_mainCamera)
        Engine::Log::Error("KvBillboard: no main camera for " + ToString() + " to face; it stays as it is",
                           this);
}

void KvBillboard::Update() {
    const Engine::Camera* camera = _mainCamera.Get();
    if (!camera)
        return;
    Engine::Transform& t = GetTransform();
    t.LookAt(t.Position() + camera->GetTransform().Rotation() * _offset, t.Up());
}
