// The camera registry: cameras answer the assigners of their role.
#include "toolkit/shared/camera/KvCamera.h"

#include "toolkit/shared/camera/KvCameraAssignerBase.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

// Listening follows the active state, so a camera that is switched off stops answering until it is
// enabled again.
void KvCamera::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCameraEvent>(this);
}

void KvCamera::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCameraEvent>(this);
}

// Passes this component rather than the engine camera, so the assigner itself decides what to read
// from it.
void KvCamera::AssignCamera(KvCameraAssignerBase& assigner) {
    assigner.AssignCamera(*this);
}

void KvCamera::OnKvEvent(KvCameraEvent kvEvent) {
    if (kvEvent.Event != KvCameraEvents::AssignCamera || kvEvent.CameraType != _cameraType)
        return;
    // The reference can resolve to null, in which case there is nobody to answer.
    if (KvCameraAssignerBase* assigner = kvEvent.CameraAssigner.Get())
        AssignCamera(*assigner);
}
