// Presses, swipes and clicks through the camera.
#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickController.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/world/Input.h"

#include <cmath>
#include <numbers>

using Korvane::Tools::Events::RegisterEvent;

// Sorts each press into a click or a single swipe and raises the result on the bus. A press resets
// the state and may pick an object; while the button is held, Update measures the pointer's travel
// from the press, and once it is long enough Classify names the direction. _isSwipeDetected then
// blocks both a second swipe and the click on release. Commands come in through OnKvEvent on the
// same record type that carries the reports out.
void KvSwipeAndClickController::Awake() {
    _camera = GetGameObject().GetComponent<Engine::Camera>();
    if (!_camera)
        Engine::Log::Error(
            "KvSwipeAndClickController: " + ToString() + " is not on a camera; it reports nothing", this);
}

void KvSwipeAndClickController::OnEnable() {
    RegisterEvent::KvEventStartListening<KvSwipeAndClickControllerEvent>(this);
}

void KvSwipeAndClickController::OnDisable() {
    RegisterEvent::KvEventStopListening<KvSwipeAndClickControllerEvent>(this);
}

void KvSwipeAndClickController::OnKvEvent(KvSwipeAndClickControllerEvent kvEvent) {
    switch (kvEvent.Event) {
    case KvSwipeAndClickControllerEvents::EnableDisable:
        isEnabled = kvEvent.Enable;
        return;
    case KvSwipeAndClickControllerEvents::ChangeTag:
        tagToFilter = kvEvent.Tag;
        return;
    // The component's own reports can arrive here too and need no action.
    case KvSwipeAndClickControllerEvents::Swipe:
    case KvSwipeAndClickControllerEvents::Click:
        return;
    }
}

// Expects degrees from -180 to 180, as atan2 gives. Left straddles the point where the angle
// wraps, so 170 and -170 both land there and need the "or" test. All bounds are strict, which
// leaves exactly 45, -45, 135 and -135 without a direction.
std::optional<SwipeType> KvSwipeAndClickController::Classify(float angle) {
    if (angle > -45.0f && angle < 45.0f)
        return SwipeType::SwipeRight;
    if (angle > -135.0f && angle < -45.0f)
        return SwipeType::SwipeDown;
    if (angle > 45.0f && angle < 135.0f)
        return SwipeType::SwipeUp;
    if (angle > 135.0f || angle < -135.0f)
        return SwipeType::SwipeLeft;
    return std::nullopt;
}

glm::vec3 KvSwipeAndClickController::PointerAtDepth(float depth) const {
    const glm::vec3 pointer = Engine::Input::MousePosition();
    // Uses _camera untested, so call it only after Update's camera check.
    return _camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void KvSwipeAndClickController::Update() {
    const Engine::Camera* camera = _camera.Get();
    if (!isEnabled || !camera)
        return;

    if (Engine::Input::GetMouseButtonDown(0)) {
        _selectedObject = nullptr;
        _initialMousePos = Engine::Input::MousePosition();
        // Reset before the ray is cast, so a press that hits nothing or the wrong tag can still
        // start a swipe.
        _isSwipeDetected = false;
        const glm::vec3 nearPoint =
            camera->ScreenToWorldPoint({_initialMousePos.x, _initialMousePos.y, camera->NearClipPlane()});
        const glm::vec3 farPoint =
            camera->ScreenToWorldPoint({_initialMousePos.x, _initialMousePos.y, camera->FarClipPlane()});
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(Engine::Ray(nearPoint, farPoint - nearPoint), hit,
                                     Engine::Physics::Infinity, layersToHit)) {
            Engine::GameObject& pressed = hit.GetCollider()->GetGameObject();
            if (tagFilter && !pressed.CompareTag(tagToFilter))
                return;
            _selectedObject = &pressed;
        }
    }

    if (Engine::Input::GetMouseButtonUp(0) && _selectedObject && !_isSwipeDetected) {
        Engine::GameObject* selected = _selectedObject.Get();
        // Taking the object's own depth puts the reported point beside the object rather than on
        // the near plane.
        const float depth = camera->WorldToScreenPoint(selected->GetTransform().Position()).z;
        KvSwipeAndClickControllerEvent::Click(selected, PointerAtDepth(depth));
        // Only a click clears the object here; after a swipe it stays selected until the next
        // press.
        _selectedObject = nullptr;
    }

    if (Engine::Input::GetMouseButton(0) && !_isSwipeDetected) {
        const Engine::GameObject* selected = _selectedObject.Get();
        const glm::vec3 depthPoint =
            selected ? selected->GetTransform().Position() : glm::vec3(0.0f, 0.0f, camera->FarClipPlane());
        const glm::vec3 world = PointerAtDepth(camera->WorldToScreenPoint(depthPoint).z);

        const glm::vec2 delta = glm::vec2(Engine::Input::MousePosition()) - glm::vec2(_initialMousePos);
        // A move of exactly the minimum counts: with the default 50, a delta of (30, 40) has
        // length 50 and passes, and its angle of about 53 degrees makes it SwipeUp.
        if (glm::length(delta) < minSwipeDistance)
            return;
        const float angle = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
        const std::optional<SwipeType> type = Classify(angle);
        if (!type)
            return;
        KvSwipeAndClickControllerEvent::Swipe(*type, _selectedObject.Get(), world);
        // Set only once a direction was found, so a move that is too short or exactly diagonal is
        // measured again next frame.
        _isSwipeDetected = true;
    }
}
