// Pinning an object to the left edge of the camera's view.
#include "game/scripts/camera_fit/OrthoCameraOffsetHandler.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using Korvane::Tools::Events::RegisterEvent;

void OrthoCameraOffsetHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<OrthoCameraOffsetHandlerEvent>(this);
}

void OrthoCameraOffsetHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<OrthoCameraOffsetHandlerEvent>(this);
}

// Places the object once from the main camera's present size, without waiting for a zoom. If there
// is no main camera, the first fit comes with the next record.
void OrthoCameraOffsetHandler::Start() {
    _camera = Engine::Camera::Main();
    Engine::Camera* camera = _camera.Get();
    if (!camera)
        return;
    Fit(camera->OrthographicSize(), camera->Aspect(), useTween);
}

void OrthoCameraOffsetHandler::OnKvEvent(OrthoCameraOffsetHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case OrthoCameraOffsetHandlerEvents::Calculate:
        Fit(kvEvent.OrthographicSize, kvEvent.Aspect, kvEvent.UseTween);
        break;
    }
}

void OrthoCameraOffsetHandler::Fit(float orthographicSize, float aspect, bool tween) {
    Engine::GameObject* object = objTransform.Get();
    if (!object) {
        Engine::Log::Error("OrthoCameraOffsetHandler has no object to place", this);
        return;
    }
    Engine::Transform& t = object->GetTransform();
    // The view's half-width: the left edge stands that far left of the camera's axis.
    const float extent = orthographicSize * aspect;
    const glm::vec3 current = t.Position();
    // The edge is measured from world x = 0, so the result matches the view only while the
    // camera's axis stands there. A size of 6.86 at aspect 0.5 gives an extent of 3.43, and an
    // offset of -0.3 then puts the object at x = -3.73.
    const glm::vec3 target{xOffset - extent, current.y, current.z};
    if (!tween) {
        t.SetPosition(target);
        OnCalculationComplete.Invoke();
        return;
    }
    _tweener.Kill();
    // The callback captures nothing, since the action is static, so it does not depend on this
    // handler still existing when the move completes.
    _tweener = Engine::Tweens::Move(t, target, tweenDuration).SetEase(ease).OnComplete([] {
        OnCalculationComplete.Invoke();
    });
}
