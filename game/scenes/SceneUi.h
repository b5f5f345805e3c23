// SceneUi: the few widget shapes the shell's scene builders lay out (canvases, panels, labels, images,
// buttons, toggles), each a RectTransformed object under a parent, positioned in the canvas's reference
// units from the parent's centre, and their quiet sound sources. Builders set the look; behaviour is wired
// by the caller.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

class SceneUi {
public:
    // Buttons and dialogues are rounded boxes tinted by their colour.
    static constexpr std::string_view RoundedSprite = "RoundedRect";

    // The layout's reference screen: a 1080 x 1920 portrait phone.
    static constexpr glm::vec2 ReferenceSize{1080.0f, 1920.0f};

    // A screen-space canvas at the root of the scene being built. The whole reference screen fits on any
    // window (the canvas scales by the smaller of the width and height ratios, and grows along the
    // other), so what is laid out inside it stays on screen from tall phones to wide windows.
    static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder);
    // Elements are laid out from their parent's centre; a bar belongs to a screen edge instead. This
    // keeps the element where it stands on the reference screen but anchored to that edge, so on a
    // taller or wider screen it stays at the edge; `stretch` also spans the element across the width.
    enum class Edge { Top, Bottom };
    static void PinToEdge(Engine::GameObject& element, Edge edge, bool stretch = false);
    // An element with a rectangle and nothing else.
    static Engine::GameObject* Element(const std::string& name, Engine::GameObject& parent,
                                       glm::vec2 position, glm::vec2 size, bool active = true);
    // An element stretched over its whole parent.
    static Engine::GameObject* Stretched(const std::string& name, Engine::GameObject& parent,
                                         bool active = true);
    static Engine::Image* MakeImage(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                    glm::vec2 size, Engine::Color color, std::string sprite = {});
    static Engine::Text* Label(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                               glm::vec2 size, std::string text, int fontSize = 48);
    // A square picture in its own colours (white tint) that never takes a touch meant for what it sits on.
    static Engine::Image* Icon(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                               float side, const std::string& sprite);
    // A button with its background image and a caption label as its child.
    static Engine::Button* MakeButton(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                      glm::vec2 size, std::string caption, Engine::Color color);
    // A sound source that plays only when asked (sounds of panels, effects and warnings).
    static Engine::AudioSource* QuietSound(const std::string& name, Engine::GameObject& parent,
                                           const std::string& clip, float length);
    static Engine::Toggle* MakeToggle(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                      glm::vec2 size, bool isOn);
    // A modal panel: a full-screen dimmer that swallows touches, holding a dialogue box (the returned
    // dialogue's parent is the panel). The dialogue pops in on every opening; closes play it backwards.
    struct Modal {
        Engine::GameObject* panel = nullptr;
        Engine::GameObject* dialogue = nullptr;
        Engine::TweenAnimation* dialogueTween = nullptr;
    };
    static Modal MakeModal(const std::string& name, Engine::GameObject& parent, glm::vec2 dialogueSize,
                           const std::string& title);
    // A pop-up and its dimmer stand above everything of the screen beneath it: moves the modal panels
    // among the children of `screen` after all its other children, keeping their own order. Builders
    // call it once the screen is complete, since later additions (labels, buttons) would draw on top.
    static void BringPanelsToFront(Engine::GameObject& screen);
};
