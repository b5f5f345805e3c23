// OrthoCameraOffsetHandler: keeps an object at the left edge of the orthographic view, a fixed offset
// inside it, as the camera zooms with the cabin. Only x moves; the object keeps its height and depth.
#pragma once

#include "game/scripts/camera_fit/OrthoCameraOffsetHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"

class OrthoCameraOffsetHandler
    : public Engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<OrthoCameraOffsetHandlerEvent> {
public:
    // Fired after each fit: at once without tween, or when the move completes.
    static inline Engine::Action OnCalculationComplete;

    // Editor-set.
    // The object to place.
    Engine::Ref<Engine::GameObject> objTransform;
    float xOffset = -0.3f;
    // Only for the first fit, when the handler starts; later fits follow the record.
    bool useTween = false;
    float tweenDuration = 0.2f;
    Engine::Ease ease = Engine::Ease::Linear;

    void OnKvEvent(OrthoCameraOffsetHandlerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Fit(float orthographicSize, float aspect, bool tween);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Tween _tweener;
};
