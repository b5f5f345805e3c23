// KvAddToCameraStack: puts a camera (its own unless one is set) on the main camera's overlay stack each
// time it becomes active. Nothing takes it off again, so every activation adds another entry.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

class KvAddToCameraStack : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Camera> cameraToAdd;

protected:
    void OnEnable() override;
};
