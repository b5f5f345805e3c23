// KvCamera: registers a camera under a role while active, and answers assigners that ask for that role.
// Two active cameras of one role both answer; the assigner keeps the last answer.
#pragma once

#include "toolkit/shared/camera/KvCameraEvent.h"
#include "toolkit/shared/camera/KvCameraTypes.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

class KvCamera : public Engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<KvCameraEvent> {
public:
    // Editor-set.
    [[nodiscard]] KvCameraTypes CameraType() const { return _cameraType; }
    void SetCameraType(KvCameraTypes type) { _cameraType = type; }
    [[nodiscard]] Engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    // Calls the assigner back with this camera.
    void AssignCamera(KvCameraAssignerBase& assigner);
    void OnKvEvent(KvCameraEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    KvCameraTypes _cameraType = KvCameraTypes::MainCamera;
    Engine::Ref<Engine::Camera> _camera;
};
