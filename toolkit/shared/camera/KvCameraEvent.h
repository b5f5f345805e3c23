// KvCameraEvent: an assigner asking every registered camera of a role to call it back.
#pragma once

#include "toolkit/shared/camera/KvCameraEvents.h"
#include "toolkit/shared/camera/KvCameraTypes.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Ref.h"

class KvCameraAssignerBase;

struct KvCameraEvent {
    KvCameraEvents Event = KvCameraEvents::AssignCamera;
    Engine::Ref<KvCameraAssignerBase> CameraAssigner;
    KvCameraTypes CameraType = KvCameraTypes::MainCamera;

    static KvCameraEvent _e;

    // Refills the one shared record and triggers it. The three fields must all be set before the
    // trigger, or listeners would see values left from the previous request.
    static void AssignCamera(KvCameraTypes cameraType, KvCameraAssignerBase* cameraAssigner) {
        _e.Event = KvCameraEvents::AssignCamera;
        _e.CameraType = cameraType;
        _e.CameraAssigner = cameraAssigner;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined outside the struct because the type is still incomplete inside its own body; inline
// allows the header in several source files.
inline KvCameraEvent KvCameraEvent::_e{};
