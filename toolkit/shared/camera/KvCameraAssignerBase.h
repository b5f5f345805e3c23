// KvCameraAssignerBase: asks, once each time it becomes active, for the camera of its role. Nothing
// retries: a camera that registers later is not offered until the assigner is switched on again.
#pragma once

#include "toolkit/shared/camera/KvCameraTypes.h"

#include "engine/core/Behaviour.h"

class KvCamera;

class KvCameraAssignerBase : public Engine::Behaviour {
public:
    // Editor-set.
    KvCameraTypes assignToCamera = KvCameraTypes::UICamera;

    virtual void AssignMe();
    virtual void AssignCamera(KvCamera& cameraToAssign) = 0;

protected:
    void OnEnable() override { AssignMe(); }
};
