// Registration with the camera rig while enabled.
#include "engine/render/VirtualCamera.h"

#include "engine/core/Runtime.h"
#include "engine/render/CameraRig.h"

namespace Engine {

void VirtualCamera::OnEnable() {
    Runtime::Current().Get<CameraRig>().Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* rig = Runtime::Current().Find<CameraRig>())
        rig->Remove(*this);
}

} // namespace Engine
