// The placement prototype's pointer reader.
#include "game/scripts/prototypes/InputManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Input.h"

// Turns raw mouse and keyboard input into two events, polled once a frame, and answers position
// queries on demand by casting a ray through the pointer. Both parts are independent: a query
// works without a click, and lastPosition carries its result from one call to the next.
void InputManager::Update() {
    if (Engine::Input::GetMouseButtonDown(0))
        OnClicked();
    if (Engine::Input::GetKeyDown(Engine::Key::Escape))
        OnExit();
}

bool InputManager::IsPointerOverUI() {
    return Engine::UiSystem::IsPointerOverGameObject();
}

glm::vec3 InputManager::GetSelectedMapPosition() {
    const Engine::Camera* camera = sceneCamera.Get();
    if (!camera) {
        // Asked every frame: one line is enough.
        if (!_reportedNoCamera)
            Engine::Log::Error("InputManager: no scene camera to cast the pointer from", this);
        // Never reset, so each instance logs a missing camera at most once.
        _reportedNoCamera = true;
        return lastPosition;
    }
    glm::vec3 pointer = Engine::Input::MousePosition();
    pointer.z = camera->NearClipPlane();
    const Engine::Ray ray = camera->ScreenPointToRay(pointer);
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(ray, hit, MaxRayDistance, placementLayermask))
        lastPosition = hit.point;
    return lastPosition;
}
