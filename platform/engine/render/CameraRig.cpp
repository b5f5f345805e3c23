// Live-camera choice and follow placement.
#include "engine/render/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace Engine {

// Keeps a list of virtual cameras and, in each pass, moves the following ones to their targets,
// picks one as live and sends its lens and pose to the driver or, without one, to the main camera.
// The constructor registers a phase hook that captures this, so the destructor has to remove it
// before the rig is gone.
CameraRig::CameraRig(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::CameraRig, [this] { Apply(); });
}

CameraRig::~CameraRig() {
    _runtime.RemovePhaseHook(FramePhase::CameraRig, _hook);
}

// Removing first keeps one entry per camera and gives a camera added again the newest order, so it
// wins ties.
void CameraRig::Add(VirtualCamera& camera) {
    Remove(camera);
    _cameras.push_back({&camera, _nextOrder++});
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const Entry& e) { return e.camera == &camera; });
}

// Highest priority wins, and the latest added wins a tie: priorities 10, 20, 20 with orders 1, 2,
// 3 pick the third. An empty list gives null.
VirtualCamera* CameraRig::LiveCamera() const {
    const Entry* best = nullptr;
    for (const Entry& e : _cameras) {
        if (!best || e.camera->Priority() > best->camera->Priority() ||
            (e.camera->Priority() == best->camera->Priority() && e.enabledOrder > best->enabledOrder))
            best = &e;
    }
    return best ? best->camera : nullptr;
}

void CameraRig::Apply() {
    // Every following camera keeps up with its target, live or not, so a switch lands on a placed shot.
    for (const Entry& e : _cameras) {
        // The offset is added unrotated, so a turning target does not swing the camera round it;
        // the camera keeps its own rotation.
        if (GameObject* target = e.camera->Follow())
            e.camera->GetTransform().SetPosition(target->GetTransform().Position() +
                                                 e.camera->FollowOffset());
    }
    VirtualCamera* live = LiveCamera();
    if (!live) {
        // Without this, LastShot would go on reporting a camera that is no longer live.
        _lastShot.reset();
        return;
    }
    CameraShot shot;
    shot.source = live;
    shot.lens = live->Lens();
    shot.position = live->GetTransform().Position();
    shot.rotation = live->GetTransform().Rotation();
    _lastShot = shot;
    if (_driver) {
        Runtime::Guard(live, "camera rig driver", [&] { _driver(shot); });
        return;
    }
    if (Camera* main = Camera::Main())
        DriveCamera(*main, shot);
}

void CameraRig::DriveCamera(Camera& camera, const CameraShot& shot) {
    camera.SetOrthographicSize(shot.lens.orthographicSize);
    camera.SetFieldOfView(shot.lens.fieldOfView);
    camera.SetNearClipPlane(shot.lens.nearClipPlane);
    camera.SetFarClipPlane(shot.lens.farClipPlane);
    Transform& t = camera.GetTransform();
    t.SetPosition(shot.position);
    t.SetRotation(shot.rotation);
}

} // namespace Engine
