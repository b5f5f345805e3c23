// Press, hold and release of the pointer over pickable colliders.
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "toolkit/tools/camera_tools/click_and_hold/IKvClickToHoldTarget.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/Input.h"

#include <array>
#include <glm/gtx/norm.hpp>

using Korvane::Tools::Events::RegisterEvent;

// Turns a pointer button into pick-up, drag and release callbacks. On a press, Update casts a ray,
// stores the object it finds and announces the hold; later frames report the point under the
// pointer, and the button going up reports the release and clears the object. Bus records, heard
// only between OnEnable and OnDisable, can drop the held object or change the tag. _holdAnnounced
// is kept apart from _selectedObject so the end of a hold can still be announced after the object
// itself is gone.
void KvClickToHold::Awake() {
    _camera = GetGameObject().GetComponent<Engine::Camera>();
    if (!_camera)
        Engine::Log::Error("KvClickToHold needs a Camera on its object", this);
}

void KvClickToHold::OnEnable() {
    RegisterEvent::KvEventStartListening<KvClickToHoldEvent>(this);
}

void KvClickToHold::OnDisable() {
    RegisterEvent::KvEventStopListening<KvClickToHoldEvent>(this);
}

void KvClickToHold::OnKvEvent(KvClickToHoldEvent kvEvent) {
    switch (kvEvent.Event) {
    case ClickToHoldEvents::EnableDisable:
        // The held object is dropped without a release callback: its owner hears this record too.
        _selectedObject = nullptr;
        // Stays silent if no hold was announced. A record that switches the input on drops a held
        // object just as one that switches it off does.
        EndHold();
        _isEnabled = kvEvent.Enable;
        return;
    case ClickToHoldEvents::ChangeTag:
        tagToFilter = kvEvent.Tag;
        return;
    case ClickToHoldEvents::ReplaceObject:
        return;
    }
}

void KvClickToHold::EndHold() {
    if (!_holdAnnounced)
        return;
    // Cleared before the callback, so a subscriber that leads back into EndHold stops at the check
    // above and the end is not announced twice.
    _holdAnnounced = false;
    OnHoldStateChanged.Invoke(false);
}

void KvClickToHold::Update() {
    // A held object destroyed in the middle of a hold ends it without a release.
    if (_holdAnnounced && !_selectedObject)
        EndHold();
    if (!_isEnabled || !_camera)
        return;

    if (Engine::Input::GetMouseButtonDown(0) && !_selectedObject) {
        const Engine::RaycastHit hit = CastRay();
        if (Engine::Collider* collider = hit.GetCollider()) {
            // The tag is tested on the collider's own object after CastRay has chosen, so a wrong
            // tag ends the press instead of trying the next hit.
            if (tagFilter && !collider->GetGameObject().CompareTag(tagToFilter))
                return;
            Engine::GameObject& held = collider->GetGameObject();
            _selectedObject = &held;
            const glm::vec3 point = WorldPoint(held);
            OnSelection.Invoke(&held, point);
            lastWorldPos = point;
            // A subscriber may already have dropped or destroyed it; the hold was still begun.
            _holdAnnounced = true;
            OnHoldStateChanged.Invoke(true);
        }
    }

    if (Engine::Input::GetMouseButtonUp(0)) {
        if (Engine::GameObject* held = _selectedObject.Get()) {
            OnRelease.Invoke(held, WorldPoint(*held));
            _selectedObject = nullptr;
            EndHold();
        }
    }

    if (Engine::GameObject* held = _selectedObject.Get()) {
        const glm::vec3 point = WorldPoint(*held);
        // The limit is a squared length: about 1e-10 stands for a move of 0.00001 units. It also
        // keeps OnUpdate quiet on the press frame while the point still equals the one OnSelection
        // got.
        if (glm::length2(point - lastWorldPos) < kStillDistanceSqr)
            return;
        lastWorldPos = point;
        OnUpdate.Invoke(held, point);
    }
}

glm::vec3 KvClickToHold::WorldPoint(const Engine::GameObject& held) const {
    const Engine::Camera& camera = *_camera;
    // Screen z is the distance from the camera, so feeding it back below keeps the object at its
    // own depth while x and y follow the pointer. _camera is not tested here; Update has done so.
    const float depth = camera.WorldToScreenPoint(held.GetTransform().Position()).z;
    const glm::vec3 pointer = Engine::Input::MousePosition();
    return camera.ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, depth));
}

Engine::RaycastHit KvClickToHold::CastRay() {
    std::array<Engine::RaycastHit, kMaxHits> hits{};
    const Engine::Camera* camera = _camera.Get();
    if (!camera)
        return {};
    const glm::vec3 pointer = Engine::Input::MousePosition();
    const glm::vec3 farPoint =
        camera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, camera->FarClipPlane()));
    const glm::vec3 nearPoint =
        camera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, camera->NearClipPlane()));

    // The offset cancels out of the direction, (far + offset) - (near + offset) = far - near, so
    // it shifts the ray without turning it.
    const glm::vec3 origin = nearPoint + offset;
    // Ray normalises safely: a zero-length direction stays zero and hits nothing.
    const Engine::Ray ray(origin, farPoint + offset - origin);
    int count = Engine::Physics::RaycastNonAlloc(ray, hits, Engine::Physics::Infinity, layersToHit);
    if (count == 0)
        count = Engine::Physics::SphereCastNonAlloc(nearPoint, kSphereCastRadius, ray.direction, hits,
                                                    Engine::Physics::Infinity, layersToHit);

    for (int i = 0; i < count; ++i) {
        const Engine::Collider* collider = hits[static_cast<std::size_t>(i)].GetCollider();
        if (!collider)
            continue;
        const auto* target = collider->GetGameObject().GetComponentInParent<IKvClickToHoldTarget>();
        if (target && target->IsInteractable())
            return hits[static_cast<std::size_t>(i)];
    }
    // With a count of 0 this is still the empty hit the array was initialised with, which has no
    // collider, so Update picks nothing.
    return hits[0];
}
