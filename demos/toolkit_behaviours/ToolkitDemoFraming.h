// ToolkitDemoFraming: keeps the toolkit behaviours arena in the part of the screen that the banner at the
// top and the panel at the bottom leave free, in any window shape: each frame it picks the orthographic
// size that fits the arena's points into that band and centres them in it. Overlay cameras on the
// camera's stack take the same size (they ride along as its children).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <vector>

class ToolkitDemoFraming : public Engine::Behaviour {
public:
    // Set by the scene: the interface's canvas and the heights it covers, in its reference units.
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Canvas> canvas;
    float coveredTop = 0.0f;
    float coveredBottom = 0.0f;
    // World points that must stay in view, and the room left around them (world units).
    std::vector<glm::vec3> keepInView;
    float margin = 0.4f;
    // How far back the camera stands from what it looks at.
    float distance = 25.0f;

    void Frame();

protected:
    void Start() override { Frame(); }
    void LateUpdate() override { Frame(); }
};
