// KvClickToHold: the press-hold-drag pointer input, on the gameplay camera. A press over a pickable
// collider holds that collider's object; while the pointer stays down the world point under it (at the
// held object's depth) is reported whenever it moves, and the release is reported when it goes up. It
// reports through static callbacks, so it knows nothing about what it drags.
//
// The on/off flag is static and shared by every instance; it outlives scene loads and starts off.
// OnHoldStateChanged tells the game when a hold begins and whenever it ends (release, an on/off record,
// or the held object destroyed), which the seating game uses to pause its passengers' seat searches.
#pragma once

#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <string>

class KvClickToHold : public Engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<KvClickToHoldEvent> {
public:
    static constexpr int kMaxHits = 10;
    static constexpr float kSphereCastRadius = 0.15f;
    // Below this squared distance the pointer counts as held still.
    static constexpr float kStillDistanceSqr = 9.9999994e-11f;

    // Editor-set.
    int layersToHit = Engine::LayerMask::Everything;
    bool tagFilter = true;
    // Added to both ends of the pointer ray.
    glm::vec3 offset{0.0f};
    std::string tagToFilter = "Draggable";

    // The world point last reported.
    glm::vec3 lastWorldPos{0.0f};

    // The shared on/off flag. Named with Get because every behaviour already has an IsEnabled of its own.
    [[nodiscard]] static bool GetIsEnabled() { return _isEnabled; }
    static void SetIsEnabled(bool enabled) { _isEnabled = enabled; }

    // (held object, world point): on pick-up, on each frame the point moved while held, on release.
    static inline Engine::Event<Engine::GameObject*, glm::vec3> OnSelection;
    static inline Engine::Event<Engine::GameObject*, glm::vec3> OnUpdate;
    static inline Engine::Event<Engine::GameObject*, glm::vec3> OnRelease;
    // true when a press picks something up; false once whenever that hold ends, however it ends.
    static inline Engine::Event<bool> OnHoldStateChanged;

    void OnKvEvent(KvClickToHoldEvent kvEvent) override;
    // The hit a press would pick: the first hit on an interactable IKvClickToHoldTarget, else the
    // nearest hit, else an empty hit.
    [[nodiscard]] virtual Engine::RaycastHit CastRay();

    void ReplaceSelectableObject(Engine::GameObject* obj) { _selectedObject = obj; }
    [[nodiscard]] Engine::GameObject* SelectedObject() const { return _selectedObject.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The pointer's world point at the held object's depth from the camera.
    [[nodiscard]] glm::vec3 WorldPoint(const Engine::GameObject& held) const;
    void EndHold();

    static inline bool _isEnabled = false;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _selectedObject;
    // A hold began and its end has not been announced yet; stays set if the held object is destroyed.
    bool _holdAnnounced = false;
};
