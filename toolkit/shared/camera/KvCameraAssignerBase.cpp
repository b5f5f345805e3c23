// The assigner's one request.
#include "toolkit/shared/camera/KvCameraAssignerBase.h"

#include "toolkit/shared/camera/KvCameraEvent.h"

// Answers come back through AssignCamera; if no listening camera has the role, nothing is called.
void KvCameraAssignerBase::AssignMe() {
    KvCameraEvent::AssignCamera(assignToCamera, this);
}
