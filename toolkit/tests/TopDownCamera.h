// The pointer-input tests' main camera: ten units above the board looking straight down, orthographic
// with size 8, so screen up is world +Z.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

inline Engine::GameObject* MakeTopDownCamera() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 10, 0});
    cameraObject->GetTransform().SetEulerAngles({90, 0, 0});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(8);
    return cameraObject;
}
