// Appending to the main camera's stack.
#include "toolkit/shared/camera/KvAddToCameraStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void KvAddToCameraStack::OnEnable() {
    // The lookup on the own object runs only while the field is unset, and its result is stored
    // there, so later activations reuse it.
    if (!cameraToAdd)
        cameraToAdd = GetGameObject().GetComponent<Engine::Camera>();
    Engine::Camera* overlay = cameraToAdd.Get();
    if (!overlay) {
        Engine::Log::Error("KvAddToCameraStack: " + ToString() + " has no camera to add", this);
        return;
    }
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) {
        Engine::Log::Error("KvAddToCameraStack: no main camera to add " + ToString() + " to", this);
        return;
    }
    // Happens when this component sits on the main camera's object and no other camera is set.
    if (main == overlay) {
        Engine::Log::Error("KvAddToCameraStack: " + ToString() + " would stack the main camera on itself",
                           this);
        return;
    }
    main->AppendToStack(*overlay);
}
