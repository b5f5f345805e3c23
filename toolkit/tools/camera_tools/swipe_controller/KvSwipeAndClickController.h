// KvSwipeAndClickController: the swipe-and-click input, on a camera. A press on a tagged collider picks
// its object; releasing without having swiped reports a click on it. Moving the held pointer at least
// minSwipeDistance pixels from the press reports one swipe (with the picked object, or none), sorted
// into four directions; an exact diagonal reports nothing until the pointer leaves it. A press on a
// collider with the wrong tag ends only that frame's work: the press picks nothing, so a later swipe
// carries no object and the release reports no click. An object destroyed before the release reports
// no click.
//
// Without a camera on its object it writes one error line and does nothing.
#pragma once

#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickControllerEvent.h"
#include "toolkit/tools/camera_tools/swipe_controller/SwipeType.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

class KvSwipeAndClickController
    : public Engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<KvSwipeAndClickControllerEvent> {
public:
    // Editor-set.
    bool isEnabled = true;
    Engine::LayerMask layersToHit = Engine::LayerMask::Everything;
    bool tagFilter = true;
    std::string tagToFilter = "Swipeable";
    // Screen pixels.
    float minSwipeDistance = 50.0f;

    // EnableDisable and ChangeTag; its own reports are ignored.
    void OnKvEvent(KvSwipeAndClickControllerEvent kvEvent) override;

    // The direction of a screen movement of this angle (degrees, from the screen's right toward its top),
    // or none on an exact diagonal.
    [[nodiscard]] static std::optional<SwipeType> Classify(float angleDegrees);

    [[nodiscard]] Engine::GameObject* SelectedObject() const { return _selectedObject.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] glm::vec3 PointerAtDepth(float depth) const;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _selectedObject;
    glm::vec3 _initialMousePos{0.0f};
    bool _isSwipeDetected = false;
};
