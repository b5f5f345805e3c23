// Widget shapes for the shell's scene builders.
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"

#include "engine/audio/AudioClip.h"

#include "engine/ui/RectTransform.h"

#include <string_view>
#include <vector>

namespace {

// Seconds from the reduced scale to full size when a dialogue opens.
constexpr float PopDuration = 0.25f;
// MakeModal gives this name to each box and BringPanelsToFront finds panels by it, so another
// object with this name directly under a child of the screen makes that child count as a panel.
constexpr std::string_view DialogueName = "Dialogue";

} // namespace

Engine::Canvas* SceneUi::MakeCanvas(const std::string& name, int sortingOrder) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::RectTransform>();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetReferenceResolution(ReferenceSize);
    // For example, a 1620 x 1920 window has ratios 1.5 and 1.0: the scale is 1.0 and the canvas
    // becomes 1620 x 1920 units, leaving 270 spare units on each side of the reference width.
    canvas->SetScreenMatchMode(Engine::ScreenMatchMode::Expand);
    return canvas;
}

// Expects an element still anchored to its parent's centre, as Element leaves it, under a parent
// that covers the reference screen. Pinning the same element twice would add the edge offset
// twice. An element without a RectTransform is left alone.
void SceneUi::PinToEdge(Engine::GameObject& element, Edge edge, bool stretch) {
    auto* rect = element.GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    const float y = edge == Edge::Top ? 1.0f : 0.0f;
    const glm::vec2 from = rect->AnchoredPosition();
    // Turns an offset from the centre into one from the edge, half the reference height (960)
    // away. A top bar at y = 900 gets 900 - 960 = -60, and a bottom bar at y = -900 gets -900 +
    // 960 = 60.
    const float toEdge = (edge == Edge::Top ? -0.5f : 0.5f) * ReferenceSize.y;
    if (stretch) {
        rect->SetAnchors({0.0f, y}, {1.0f, y});
        // With anchors at both sides, the size delta is the difference from the parent's width: a
        // 1080 wide bar becomes 0 and fills it, a 1000 wide one becomes -80 and keeps 40 units
        // free at each side.
        rect->SetSizeDelta({rect->SizeDelta().x - ReferenceSize.x, rect->SizeDelta().y});
    } else {
        rect->SetAnchors({0.5f, y}, {0.5f, y});
    }
    rect->SetAnchoredPosition({from.x, from.y + toEdge});
}

Engine::GameObject* SceneUi::Element(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                     glm::vec2 size, bool active) {
    Engine::GameObject* object = Engine::GameObject::Create(name, active, &parent.GetTransform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// Anchors on the parent's corners with a zero size delta make the rectangle equal the parent's and
// follow it when the canvas grows, which a fixed size from Element would not do.
Engine::GameObject* SceneUi::Stretched(const std::string& name, Engine::GameObject& parent, bool active) {
    Engine::GameObject* object = Engine::GameObject::Create(name, active, &parent.GetTransform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Engine::Image* SceneUi::MakeImage(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                  glm::vec2 size, Engine::Color color, std::string sprite) {
    auto* image = Element(name, parent, position, size)->AddComponent<Engine::Image>(std::move(sprite));
    image->SetColor(color);
    return image;
}

Engine::Text* SceneUi::Label(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                             glm::vec2 size, std::string text, int fontSize) {
    auto* label = Element(name, parent, position, size)->AddComponent<Engine::Text>(std::move(text));
    label->SetFontSize(fontSize);
    // Labels never take a touch meant for the control under them.
    label->SetRaycastTarget(false);
    return label;
}

// The background image is the button's own object, and the caption is a centred child of the same
// size. An empty caption creates no child, so a caller can put an icon there instead.
Engine::Button* SceneUi::MakeButton(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                    glm::vec2 size, std::string caption, Engine::Color color) {
    Engine::Image* background = MakeImage(name, parent, position, size, color, std::string(RoundedSprite));
    background->SetType(Engine::ImageType::Sliced);
    Engine::GameObject& object = background->GetGameObject();
    auto* button = object.AddComponent<Engine::Button>();
    if (!caption.empty())
        Label("Caption", object, {0.0f, 0.0f}, size, std::move(caption), 44);
    return button;
}

Engine::Image* SceneUi::Icon(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                             float side, const std::string& sprite) {
    Engine::Image* icon = MakeImage(name, parent, position, {side, side}, Engine::Color::White(), sprite);
    icon->SetRaycastTarget(false);
    return icon;
}

Engine::Toggle* SceneUi::MakeToggle(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                    glm::vec2 size, bool isOn) {
    // Alpha 0 keeps the image invisible while still giving the toggle an area to touch; the
    // visible on and off looks are left to the caller.
    Engine::Image* background =
        MakeImage(name, parent, position, size, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    auto* toggle = background->GetGameObject().AddComponent<Engine::Toggle>();
    // Sets the starting state without raising the change event, so building the scene does not
    // count as a player's switch.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

SceneUi::Modal SceneUi::MakeModal(const std::string& name, Engine::GameObject& parent, glm::vec2 dialogueSize,
                                  const std::string& title) {
    Modal modal;
    // The panel starts inactive, so a new modal stays hidden until its panel is activated.
    modal.panel = Stretched(name, parent, false);
    modal.panel->AddComponent<Engine::Image>()->SetColor(ShellPalette::Dimmer);
    Engine::Image* box = MakeImage(std::string(DialogueName), *modal.panel, {0.0f, 0.0f}, dialogueSize,
                                   ShellPalette::Dialogue, std::string(RoundedSprite));
    box->SetType(Engine::ImageType::Sliced);
    modal.dialogue = &box->GetGameObject();
    // The title's centre sits 90 units below the box's top edge: in a box 1000 high it is at y =
    // 410, and its 120 high rectangle spans 350 to 470.
    Engine::Text* heading = Label("Title", *modal.dialogue, {0.0f, dialogueSize.y * 0.5f - 90.0f},
                                  {dialogueSize.x, 120.0f}, title, 64);
    heading->SetColor(ShellPalette::DarkText);

    modal.dialogueTween = modal.dialogue->AddComponent<Engine::TweenAnimation>();
    modal.dialogueTween->animationType = Engine::TweenAnimationKind::Scale;
    modal.dialogueTween->useFrom = true;
    modal.dialogueTween->fromVector = glm::vec3(0.6f);
    modal.dialogueTween->toVector = glm::vec3(1.0f);
    modal.dialogueTween->duration = PopDuration;
    // OutBack runs slightly past full size before settling at 1.0, which gives the pop.
    modal.dialogueTween->easeType = Engine::Ease::OutBack;
    // Panels open over a paused level.
    modal.dialogueTween->ignoreTimeScale = true;
    return modal;
}

// Only direct children of the screen that hold a dialogue directly are moved; deeper panels are
// not found. Children A, P1, B, P2, with P1 and P2 as panels, end up as A, B, P1, P2.
void SceneUi::BringPanelsToFront(Engine::GameObject& screen) {
    // Collected first and moved afterwards, because moving a sibling reorders the very child list
    // the loop is walking.
    std::vector<Engine::Transform*> panels;
    for (Engine::Transform* child : screen.GetTransform().Children())
        for (const Engine::Transform* grandchild : child->Children())
            if (grandchild->GetGameObject().Name() == DialogueName) {
                panels.push_back(child);
                // One match is enough; a second would list the panel twice.
                break;
            }
    for (Engine::Transform* panel : panels)
        panel->SetAsLastSibling();
}

Engine::AudioSource* SceneUi::QuietSound(const std::string& name, Engine::GameObject& parent,
                                         const std::string& clip, float length) {
    // Built switched off: a source plays its clip as it becomes active while play-on-awake still holds.
    Engine::GameObject* object = Engine::GameObject::Create(name, false, &parent.GetTransform());
    auto* source = object->AddComponent<Engine::AudioSource>(Engine::AudioClip::Create(clip, length));
    source->SetPlayOnAwake(false);
    object->SetActive(true);
    return source;
}
