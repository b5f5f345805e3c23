/*
 * Projects the target's position plus a world-space offset to the screen once per enabling and
 * moves this object there; without a camera or target the object keeps its position.
 */
#include "toolkit/shared/layout/KvUiToWorldPos.h"

#include "engine/core/Log.h"

void KvUiToWorldPos::SetPlacementTransform(Engine::Transform* t) {
    placementPosition = t ? &t->GetGameObject() : nullptr;
}

void KvUiToWorldPos::OnEnable() {
    // Searched again only while the reference is empty, so a camera missing at one enabling can be
    // found at the next.
    if (!_mainCamera)
        _mainCamera = Engine::Camera::Main();
    const Engine::Camera* camera = _mainCamera.Get();
    if (!camera)
        return;
    const Engine::GameObject* target = placementPosition.Get();
    if (!target) {
        Engine::Log::Error(
            "KvUiToWorldPos: " + ToString() + " has no placement position; it stays where it is", this);
        return;
    }
    GetTransform().SetPosition(camera->WorldToScreenPoint(target->GetTransform().Position() + offset));
}
