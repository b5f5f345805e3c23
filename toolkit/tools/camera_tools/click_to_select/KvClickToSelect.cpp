// Tap selection of tagged colliders under the pointer.
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/Input.h"

#include <stdexcept>
#include <string>

using Korvane::Tools::Events::RegisterEvent;

// Pairs each press on a matching collider with its release and reports both on the bus. Update
// stores the pressed object, raises OnSelection, and on release raises OnRelease and forgets it;
// the on/off flag gates only the raising. The component listens to the same record type it raises,
// so its own reports can come back to OnKvEvent, which takes commands from the others.
void KvClickToSelect::Awake() {
    _camera = GetGameObject().GetComponent<Engine::Camera>();
    if (!_camera)
        Engine::Log::Error("KvClickToSelect needs a Camera on its object", this);
}

void KvClickToSelect::OnEnable() {
    RegisterEvent::KvEventStartListening<KvClickToSelectEvent>(this);
}

void KvClickToSelect::OnDisable() {
    RegisterEvent::KvEventStopListening<KvClickToSelectEvent>(this);
}

void KvClickToSelect::OnKvEvent(KvClickToSelectEvent kvEvent) {
    switch (kvEvent.EventType) {
    case ClickToSelectEventType::EnableDisable:
        // The current selection stays, so its release still pairs with the press.
        _isEnabled = kvEvent.Enable;
        return;
    case ClickToSelectEventType::ChangeTag:
        tagToFilter = kvEvent.Tag;
        return;
    // Ignoring these kinds keeps the component's own reports from changing its state.
    case ClickToSelectEventType::OnSelection:
    case ClickToSelectEventType::OnRelease:
        return;
    }
    throw std::out_of_range("KvClickToSelect: unknown event kind " +
                            std::to_string(static_cast<int>(kvEvent.EventType)));
}

void KvClickToSelect::Update() {
    // A new press is ignored while an object is still selected. Press and release are separate
    // checks, so a tap that starts and ends within one frame reports both in order.
    if (Engine::Input::GetMouseButtonDown(0) && !_selectedObject) {
        const Engine::RaycastHit hit = CastRay();
        if (Engine::Collider* collider = hit.GetCollider()) {
            Engine::GameObject& tapped = collider->GetGameObject();
            if (tagFilter && !tapped.CompareTag(tagToFilter))
                return;
            _selectedObject = &tapped;
            if (_isEnabled)
                KvClickToSelectEvent::OnSelection(&tapped);
        }
    }

    if (Engine::Input::GetMouseButtonUp(0) && _selectedObject) {
        // A listener may destroy the object; the release is still reported for what the press recorded.
        Engine::GameObject* selected = _selectedObject.Get();
        if (_isEnabled)
            KvClickToSelectEvent::OnRelease(selected);
        // Cleared after the report, so the selection is still set while OnRelease is being raised.
        _selectedObject = nullptr;
    }
}

Engine::RaycastHit KvClickToSelect::CastRay() {
    const Engine::Camera* camera = _camera.Get();
    if (!camera)
        return {};
    const glm::vec3 pointer = Engine::Input::MousePosition();
    const glm::vec3 nearPoint =
        camera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, camera->NearClipPlane()));
    const glm::vec3 farPoint =
        camera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, camera->FarClipPlane()));

    const glm::vec3 origin = nearPoint + offset;
    const Engine::Ray ray(origin, farPoint + offset - origin);
    // Raycast's result is not tested: a miss leaves this hit without a collider, and Update reads
    // that as nothing tapped. Only one hit is fetched, so a collider with the wrong tag hides a
    // matching one behind it.
    Engine::RaycastHit hit;
    Engine::Physics::Raycast(ray, hit, Engine::Physics::Infinity, layersToHit,
                             Engine::QueryTriggerInteraction::Collide);
    return hit;
}
