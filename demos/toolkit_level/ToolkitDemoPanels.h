// ToolkitDemoPanels: the panel shapes the toolkit's demo scenes share: a result panel (a dimmer over the
// level holding a dialogue box that pops in and out through KvDoScale, with a title and a column of
// wide toolkit buttons; what a panel does on its buttons is the panel class's own) and the fade.
#pragma once

#include "demos/toolkit_level/DemoCanvasFit.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

#include <string>

namespace ToolkitDemoPanels {

// Tuning values, in the canvas's reference units.
constexpr float DialogueWidth = 860.0f;
constexpr glm::vec2 WideButton{600.0f, 130.0f};
constexpr float DialogueButtonStep = 180.0f;
// Room above the buttons for the title, and below them.
constexpr float DialogueTitleRoom = 300.0f;
constexpr float DialogueFootRoom = 170.0f;

inline float DialogueHeight(int buttons) {
    return DialogueTitleRoom + DialogueFootRoom + DialogueButtonStep * static_cast<float>(buttons - 1);
}
// The centre of the dialogue's button in this slot, from the top.
inline float ButtonY(int buttons, int slot) {
    return DialogueHeight(buttons) * 0.5f - DialogueTitleRoom - DialogueButtonStep * static_cast<float>(slot);
}

template <class B>
B* AddToolkitButton(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                    const std::string& caption, Engine::Color color) {
    Engine::Button* button = SceneUi::MakeButton(name, parent, position, WideButton, caption, color);
    return button->GetGameObject().AddComponent<B>();
}

// A hidden result panel with room for `buttons` buttons; `dialogue` receives its box.
template <class Panel>
Panel* MakeResultPanel(const std::string& name, Engine::GameObject& parent, const std::string& title,
                       int buttons, Engine::GameObject*& dialogue) {
    const glm::vec2 size{DialogueWidth, DialogueHeight(buttons)};
    Engine::GameObject* object = SceneUi::Stretched(name, parent, false);
    object->AddComponent<Engine::Image>()->SetColor(ShellPalette::Dimmer);
    auto* panel = object->AddComponent<Panel>();
    dialogue =
        &SceneUi::MakeImage("Dialogue", *object, {0.0f, 0.0f}, size, ShellPalette::Dialogue)->GetGameObject();
    dialogue->AddComponent<KvDoScale>();
    Engine::Text* heading =
        SceneUi::Label("Title", *dialogue, {0.0f, size.y * 0.5f - 125.0f}, {size.x, 140.0f}, title, 72);
    heading->SetColor(ShellPalette::DarkText);
    return panel;
}

// A full-screen fade on a canvas of its own above everything, hidden until a fade shows it.
inline KvFadePanel* MakeFade(Engine::Color colour) {
    Engine::GameObject& root = SceneUi::MakeCanvas("FadeCanvas", 10)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    Engine::GameObject* object = SceneUi::Stretched("FadePanel", root, false);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(colour);
    auto* fade = object->AddComponent<KvFadePanel>();
    fade->image = image;
    return fade;
}

} // namespace ToolkitDemoPanels
