// KvClickToSelect: the tap input, on the gameplay camera. A press over a collider with the right tag
// selects that collider's object and the release deselects it; both are reported on the bus as
// KvClickToSelectEvent, for whoever waits for a tap (the jump booster's seat blocks).
//
// The input watches the pointer whether or not it is switched on; only the reporting depends on the
// shared on/off flag. So a press made while it was off still pairs with its release: if the input is
// switched on in between, the release is reported for the pressed object.
#pragma once

#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelectEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <string>

class KvClickToSelect : public Engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<KvClickToSelectEvent> {
public:
    // Editor-set.
    Engine::LayerMask layersToHit = Engine::LayerMask::Everything;
    bool tagFilter = true;
    std::string tagToFilter = "Selectable";
    // Added to both ends of the pointer ray.
    glm::vec3 offset{0.0f, 0.0f, 0.5f};

    // Shared by every instance; off until an EnableDisable record switches it on. Named with Get because
    // every behaviour already has an IsEnabled of its own.
    [[nodiscard]] static bool GetIsEnabled() { return _isEnabled; }
    static void SetIsEnabled(bool value) { _isEnabled = value; }

    // EnableDisable and ChangeTag; the press and release kinds are for other listeners. Throws
    // std::out_of_range for a kind it does not know.
    void OnKvEvent(KvClickToSelectEvent kvEvent) override;
    // The first hit of the pointer ray, triggers included; an empty hit when nothing is under it.
    [[nodiscard]] virtual Engine::RaycastHit CastRay();

    [[nodiscard]] Engine::GameObject* SelectedObject() const { return _selectedObject.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static inline bool _isEnabled = false;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _selectedObject;
};
