// DemoStage: what every demo scene sets up around the part it shows: the main camera, plain coloured
// shapes, and a banner across the top that says what the viewer sees and which keys or pointer moves
// drive it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <string>

class DemoStage {
public:
    static constexpr Engine::Color Sky{0.55f, 0.72f, 0.88f};
    // The caption's canvas: its reference resolution and the banner's height in those units, for scenes
    // that lay out more interface around the banner.
    static constexpr glm::vec2 Reference{1080.0f, 1920.0f};
    static constexpr float BannerHeight = 250.0f;

    // An orthographic view pitched `tilt` degrees down and turned `turn` degrees about the vertical,
    // looking at `lookAt` from far enough back to see everything in front of it.
    struct View {
        glm::vec3 lookAt{0.0f};
        float tilt = 60.0f;
        float turn = 0.0f;
        // Half the view's height, in world units.
        float size = 5.0f;
    };
    static Engine::Camera* MainCamera(const View& view);

    // A child of `parent` showing one primitive shape in a colour of its own.
    static Engine::GameObject* Shape(const std::string& name, Engine::GameObject& parent,
                                     Engine::PrimitiveType type, glm::vec3 localPosition,
                                     glm::vec3 localScale, Engine::Color color);

    // A root screen-space canvas on the reference resolution, scaled between matching width and height.
    static Engine::Canvas* ScreenCanvas(const std::string& name);
    // An interface element under `parent`: anchors, pivot, anchored position and size.
    static Engine::GameObject* Element(const std::string& name, Engine::GameObject& parent,
                                       glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                       glm::vec2 position, glm::vec2 size);

    // A screen-space canvas with a dark banner holding `title` and, below it, `hint`.
    static Engine::Text* Caption(const std::string& title, const std::string& hint);
};
