// The camera, shapes and banner shared by the demo scenes.
#include "demos/DemoStage.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Tuning values.
constexpr float kCameraDistance = 25.0f;
// The camera stands 25 units back from the point it looks at, so with these planes it draws from
// 24.7 units in front of that point to 75 units behind it.
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 100.0f;
// The banner, in the canvas's reference units.
constexpr glm::vec2 kReference = DemoStage::Reference;
constexpr float kBannerHeight = DemoStage::BannerHeight;
// Taken off both sides of a text line: a banner 1080 units wide leaves 1008 for the text.
constexpr float kInset = 36.0f;
constexpr int kTitleSize = 52;
constexpr int kHintSize = 36;
constexpr Engine::Color kBanner{0.08f, 0.11f, 0.22f, 0.85f};
constexpr Engine::Color kHintColor{0.85f, 0.89f, 1.0f};

// A strip hanging from the top of its parent, `top` units down.
Engine::GameObject* TopStrip(const std::string& name, Engine::GameObject& parent, float top, float height,
                             float inset) {
    // The anchors span the parent's full width at its top edge, so the size's x is added to that
    // width, not used as a width of its own. An inset of 36 gives -72, and an inset of 0 gives the
    // full width.
    return DemoStage::Element(name, parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top},
                              {-2.0f * inset, height});
}

Engine::Text* Line(const std::string& name, Engine::GameObject& parent, float top, float height,
                   const std::string& text, int size, Engine::Color color) {
    auto* label = TopStrip(name, parent, top, height, kInset)->AddComponent<Engine::Text>(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::UpperLeft);
    // Raycasts are off so the text doesn't catch the pointer, which some demos use on the scene
    // behind it.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

Engine::Camera* DemoStage::MainCamera(const View& view) {
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag(std::string(Engine::Camera::kMainCameraTag));
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(view.size);
    camera->SetNearClipPlane(kNearClip);
    camera->SetFarClipPlane(kFarClip);
    camera->SetBackgroundColor(Sky);
    // The rotation has to be set before the position, because the next line steps back along the
    // resulting Forward(). With a tilt of 60 and no turn, Forward() is about (0, -0.87, 0.5),
    // which puts the camera about 21.7 units above and 12.5 behind `lookAt`.
    eye->GetTransform().SetEulerAngles({view.tilt, view.turn, 0.0f});
    eye->GetTransform().SetPosition(view.lookAt - eye->GetTransform().Forward() * kCameraDistance);
    return camera;
}

Engine::GameObject* DemoStage::Shape(const std::string& name, Engine::GameObject& parent,
                                     Engine::PrimitiveType type, glm::vec3 localPosition,
                                     glm::vec3 localScale, Engine::Color color) {
    // Position and scale are local, so the shape follows its parent and can be stretched without
    // scaling it.
    Engine::GameObject* shape = Engine::GameObject::Create(name, true, &parent.GetTransform());
    shape->GetTransform().SetLocalPosition(localPosition);
    shape->GetTransform().SetLocalScale(localScale);
    shape->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(type),
                                              Engine::Material::Create(name, color));
    return shape;
}

Engine::Canvas* DemoStage::ScreenCanvas(const std::string& name) {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetReferenceResolution(kReference);
    // Between matching width and height, so a banner neither overflows a narrow window nor shrinks
    // away in a wide one.
    canvas->SetMatchWidthOrHeight(0.5f);
    return canvas;
}

Engine::GameObject* DemoStage::Element(const std::string& name, Engine::GameObject& parent,
                                       glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                       glm::vec2 position, glm::vec2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name, true, &parent.GetTransform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// Returns the hint's label, not the title's, so that a scene can change the instructions later.
Engine::Text* DemoStage::Caption(const std::string& title, const std::string& hint) {
    Engine::GameObject* root = &ScreenCanvas("DemoCaption")->GetGameObject();
    Engine::GameObject* banner = TopStrip("Banner", *root, 0.0f, kBannerHeight, 0.0f);
    auto* image = banner->AddComponent<Engine::Image>(std::string());
    image->SetColor(kBanner);
    image->SetRaycastTarget(false);
    // The title takes 24 to 94 units from the banner's top. The hint starts at 104 and is 250 -
    // 120 = 130 high, so it ends at 234, 16 above the banner's lower edge. Raising kBannerHeight
    // gives the extra room to the hint.
    Line("Title", *banner, 24.0f, 70.0f, title, kTitleSize, Engine::Color::White());
    return Line("Hint", *banner, 104.0f, kBannerHeight - 120.0f, hint, kHintSize, kHintColor);
}
