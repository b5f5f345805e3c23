// The demo scene's builder. Tuning values first, then the objects in a fixed order.
#include "desktop/DemoScene.h"

#include "desktop/DemoLoadingBar.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"

#include <string>

namespace Desktop {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshPart;
using Engine::PrimitiveType;

// Scene tuning.
constexpr Color kBlue{0.20f, 0.45f, 0.92f};
constexpr Color kGreen{0.22f, 0.74f, 0.34f};
constexpr Color kYellow{0.98f, 0.80f, 0.14f};
constexpr Color kRed{0.91f, 0.24f, 0.24f};
constexpr Color kSky{0.55f, 0.72f, 0.88f};
constexpr Color kFloor{0.93f, 0.87f, 0.78f};
constexpr Color kAisle{0.36f, 0.40f, 0.55f};
constexpr Color kWalls{0.80f, 0.84f, 0.92f};
constexpr float kCameraTilt = 52.0f;
// The projection is orthographic, so this does not change the size of things; it has to keep the
// scene between the clip planes at 0.3 and 100.
constexpr float kCameraDistance = 20.0f;
constexpr float kCameraSize = 5.6f;
constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, 0.3f};
// Shared by SeatMesh and CushionTop, so a new height moves the cushion and the point on top of it
// together.
constexpr float kSeatHeight = 0.4f;
constexpr float kWallBaseLength = 8.0f;
constexpr float kWallStretch = 2.0f; // added at blend-shape weight 100
// glm's constructor takes w first, so this is the identity rotation.
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// Builds the cushion and one or two backs around the seat's own origin. Only the backs name a part
// colour; the seat's colour comes from the material that BuildWorld gives it.
std::shared_ptr<const Engine::Mesh> SeatMesh(bool isDouble) {
    const float width = isDouble ? 1.75f : 0.8f;
    std::vector<MeshPart> parts;
    // Centred at half its height, so the cushion stands on y = 0 and ends at kSeatHeight.
    parts.push_back({PrimitiveType::Cube, {0, kSeatHeight * 0.5f, 0}, kNoTurn, {width, kSeatHeight, 0.8f}});
    const Color back{0.86f, 0.86f, 0.86f};
    if (isDouble) {
        // The two backs reach from -0.87 to -0.05 and from 0.05 to 0.87, which leaves a gap of 0.1
        // in the middle and stays within the 1.75 wide cushion.
        parts.push_back({PrimitiveType::Cube, {-0.46f, 0.55f, 0.33f}, kNoTurn, {0.82f, 0.7f, 0.14f}, back});
        parts.push_back({PrimitiveType::Cube, {0.46f, 0.55f, 0.33f}, kNoTurn, {0.82f, 0.7f, 0.14f}, back});
    } else {
        parts.push_back({PrimitiveType::Cube, {0, 0.55f, 0.33f}, kNoTurn, {0.8f, 0.7f, 0.14f}, back});
    }
    return Engine::Mesh::Composite(isDouble ? "DoubleSeat" : "SingleSeat", std::move(parts));
}

// The eyes sit on the negative z side, opposite to the seat backs at positive z, so a passenger
// faces the way a seat does.
std::shared_ptr<const Engine::Mesh> PassengerMesh() {
    const Color eye{0.08f, 0.08f, 0.1f};
    return Engine::Mesh::Composite(
        "Passenger", {{PrimitiveType::Capsule, {0, 0.5f, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}},
                      {PrimitiveType::Sphere, {-0.1f, 0.8f, -0.22f}, kNoTurn, {0.09f, 0.09f, 0.09f}, eye},
                      {PrimitiveType::Sphere, {0.1f, 0.8f, -0.22f}, kNoTurn, {0.09f, 0.09f, 0.09f}, eye}});
}

// The size is a delta on the area the anchors span. With both anchors at one point it is the plain
// size; with stretched anchors it is added to the parent's, so {0, 220} on the top panel means
// full width and 220 high.
GameObject* Ui(const std::string& name, GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
               glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject* go = GameObject::Create(name, true, &parent.GetTransform());
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go;
}

// A child that fills its parent, inset by `inset` on every side.
GameObject* Stretch(const std::string& name, GameObject& parent, float inset = 0.0f) {
    // An inset of 10 gives a size delta of -20 each way, and the centred pivot splits it into 10
    // per side.
    return Ui(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
}

// The rounded sprite is sliced so that its corners keep their shape when the rectangle is
// stretched, as in the wide loading bar.
Engine::Image* AddImage(GameObject& go, const std::string& sprite, Color color) {
    auto* image = go.AddComponent<Engine::Image>(sprite);
    image->SetColor(color);
    if (sprite == "RoundedRect")
        image->SetType(Engine::ImageType::Sliced);
    return image;
}

Engine::Text* AddText(GameObject& go, const std::string& text, int size, Color color,
                      Engine::TextAnchor align) {
    auto* label = go.AddComponent<Engine::Text>(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(align);
    // Labels lie over the controls they name, as on the play button, so they must not catch the
    // presses meant for the control below.
    label->SetRaycastTarget(false);
    return label;
}

// Makes the camera, floor, aisle, walls, seats, passengers and confetti. The pieces share one set
// of coordinates, so moving the aisle, for example, also means moving the passengers, who stand on
// x = 0 as well.
void BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(std::string(Engine::Camera::kMainCameraTag));
    auto* camera = cam->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.0f);
    camera->SetBackgroundColor(kSky);
    cam->GetTransform().SetEulerAngles({kCameraTilt, 0.0f, 0.0f});
    // Needs the rotation set just above, because Forward() follows from it. Stepping back along
    // that direction keeps kCameraTarget in the middle of the view whatever the tilt.
    cam->GetTransform().SetPosition(kCameraTarget - cam->GetTransform().Forward() * kCameraDistance);
    cam->AddComponent<Engine::AudioListener>();

    GameObject* floor = GameObject::Create("Cabin Floor");
    auto floorMaterial = Engine::Material::Create("CabinFloor", kFloor);
    floorMaterial->SetMainTexture("Planks");
    floorMaterial->SetMainTextureScale({3.0f, 5.0f});
    floor->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Plane), floorMaterial);
    floor->GetTransform().SetLocalScale({0.62f, 1.0f, 1.0f});

    GameObject* aisle = GameObject::Create("Aisle");
    auto aisleMaterial = Engine::Material::Create("Aisle", kAisle);
    aisleMaterial->SetMainTexture("Checker");
    aisleMaterial->SetMainTextureScale({1.0f, 12.0f});
    aisle->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Plane), aisleMaterial);
    // Lifted by 0.005 because floor and aisle are both flat planes; at the same height they would
    // flicker through each other.
    aisle->GetTransform().SetPosition({0.0f, 0.005f, 0.0f});
    aisle->GetTransform().SetLocalScale({0.08f, 1.0f, 1.0f});

    // The walls' length comes from a blend shape, as the aeroplane body's does.
    GameObject* walls = GameObject::Create("Cabin Walls");
    // The shape holds one delta for each mesh part, and its part numbers 0 and 1 refer to the two
    // cubes in the order given to Composite. A wall added there needs a delta here too, or it
    // keeps its base length.
    Engine::BlendShape length;
    length.name = "Length";
    for (int part = 0; part < 2; ++part)
        length.deltas.push_back({part, glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, kWallStretch)});
    auto wallMesh = Engine::Mesh::Composite(
        "CabinWalls",
        {{PrimitiveType::Cube, {-3.0f, 0.35f, 0}, kNoTurn, {0.25f, 0.7f, kWallBaseLength}},
         {PrimitiveType::Cube, {3.0f, 0.35f, 0}, kNoTurn, {0.25f, 0.7f, kWallBaseLength}}},
        {length});
    auto* wallRenderer =
        walls->AddComponent<Engine::SkinnedMeshRenderer>(wallMesh, Engine::Material::Create("Walls", kWalls));
    // Index 0 is the one shape passed in. At full weight the walls are 8 + 2 = 10 long.
    wallRenderer->SetBlendShapeWeight(0, 100.0f);

    // Lets just the first double seat in the list get an outline: Seat 1 has it, while Seat 8,
    // also double, goes without.
    bool outlined = false;
    int index = 0;
    for (const DemoScene::Seat& seat : DemoScene::Seats()) {
        GameObject* go = GameObject::Create("Seat " + std::to_string(++index));
        go->AddComponent<Engine::MeshRenderer>(SeatMesh(seat.isDouble),
                                               Engine::Material::Create("Seat", seat.color));
        go->GetTransform().SetPosition(seat.position);
        if (seat.isDouble && !outlined) {
            go->AddComponent<Engine::Outline>(Color::White(), 4.0f);
            outlined = true;
        }
    }

    // One colour for each passenger; the loop's count of 3 has to match the length of this array.
    const Color passengers[] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        GameObject* p = GameObject::Create("Passenger " + std::to_string(i + 1));
        p->AddComponent<Engine::MeshRenderer>(PassengerMesh(),
                                              Engine::Material::Create("Passenger", passengers[i]));
        // The queue runs away from the seats, one unit apart, at z -1.4, -2.4 and -3.4.
        p->GetTransform().SetPosition({0.0f, 0.0f, -1.4f - 1.0f * static_cast<float>(i)});
    }

    GameObject* confetti = GameObject::Create("Confetti");
    Engine::ParticleSystem::Settings fx;
    fx.looping = true;
    fx.duration = 2.0f;
    fx.startLifetime = {1.2f, 1.8f};
    fx.startSpeed = {3.0f, 5.0f};
    fx.startSize = {0.12f, 0.2f};
    fx.startColors = {kRed, kBlue, kGreen, kYellow, Color::White()};
    fx.gravityModifier = 0.6f;
    // At 40 a second and a life of 1.2 to 1.8 seconds, about 48 to 72 pieces are in the air once
    // the effect has settled.
    fx.rateOverTime = 40.0f;
    fx.shapeAngle = 30.0f;
    fx.shapeRadius = 0.2f;
    // A fixed seed makes the confetti fall the same way in each run.
    fx.useAutoRandomSeed = false;
    fx.randomSeed = 7;
    confetti->GetTransform().SetPosition({0.0f, 0.3f, 3.9f});
    // Turns the object's forward direction from level to straight up, the opposite way to the
    // camera's downward tilt.
    confetti->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    confetti->AddComponent<Engine::ParticleSystem>(fx);
}

// Lays out the canvas from top to bottom, then wires the controls. Sizes and positions are in the
// units of the reference resolution. The play button comes last because its handler needs the
// loading bar that is made before it.
void BuildUi() {
    GameObject* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1080.0f, 1920.0f});
    // Halfway between matching the width and matching the height, so a screen of another shape is
    // scaled by a compromise of the two.
    canvas->SetMatchWidthOrHeight(0.5f);
    const Color white = Color::White();

    GameObject* panel = Ui("Top Panel", *root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220});
    AddImage(*panel, "", {0.10f, 0.15f, 0.30f, 0.88f});
    // Title and subtitle fill the same inset rectangle; their upper and lower alignment is what
    // keeps them apart.
    AddText(*Stretch("Title", *panel, 36), "Cabinora", 76, white, Engine::TextAnchor::UpperLeft);
    AddText(*Stretch("Subtitle", *panel, 36), "Desktop front end demo", 40, {0.75f, 0.82f, 1.0f},
            Engine::TextAnchor::LowerLeft);
    // Placed from the panel's right edge: the label ends at -150 and the toggle covers -130 to
    // -40, which leaves 20 between them. Both numbers have to move together.
    AddText(*Ui("Sound Label", *panel, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-150, 0}, {200, 60}), "Sound", 38,
            white, Engine::TextAnchor::MiddleRight);
    GameObject* toggleGo = Ui("Sound Toggle", *panel, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {90, 90});
    AddImage(*toggleGo, "RoundedRect", white);
    auto* toggle = toggleGo->AddComponent<Engine::Toggle>();
    GameObject* check =
        Ui("Checkmark", *toggleGo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {54, 54});
    toggle->SetCheckGraphic(AddImage(*check, "Circle", kGreen));
    // Sets the starting tick without raising the change event, so building the scene does not
    // touch the volume.
    toggle->SetIsOnWithoutNotify(true);
    // Mutes through the listener, which covers all sounds and not just the button's click. It
    // captures nothing, so it depends on no object of this scene.
    toggle->onValueChanged.Add([](bool on) { Engine::AudioListener::SetVolume(on ? 1.0f : 0.0f); });

    GameObject* gauge = Ui("Gauge", *root, {0, 1}, {0, 1}, {0, 1}, {40, -250}, {110, 110});
    AddImage(*gauge, "Circle", {0.12f, 0.14f, 0.22f, 0.75f});
    auto* gaugeFill = AddImage(*Stretch("Gauge Fill", *gauge, 10), "Circle", {0.45f, 0.82f, 1.0f});
    // The fill method, origin and amount take effect with the Filled type, so it has to be set as
    // well. The amount stays at 0.7, since no component drives this gauge.
    gaugeFill->SetType(Engine::ImageType::Filled);
    gaugeFill->SetFillMethod(Engine::FillMethod::Radial360);
    gaugeFill->SetFillOrigin(2);
    gaugeFill->SetFillAmount(0.7f);

    GameObject* field = Ui("Name Field", *root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {60, -255}, {560, 96});
    AddImage(*field, "RoundedRect", white);
    field->AddComponent<Engine::InputField>()->SetTextWithoutNotify("Traveller");

    GameObject* bar = Ui("Loading Bar", *root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 250}, {800, 60});
    AddImage(*bar, "RoundedRect", {0.10f, 0.12f, 0.22f, 0.85f});
    auto* fill = AddImage(*Stretch("Fill", *bar, 10), "", {0.35f, 0.85f, 0.45f});
    fill->SetType(Engine::ImageType::Filled);
    fill->SetFillMethod(Engine::FillMethod::Horizontal);
    // Starts empty to agree with the label's "Loading 0%" until the bar's first Update writes
    // both.
    fill->SetFillAmount(0.0f);
    auto* label = AddText(*Stretch("Label", *bar), "Loading 0%", 34, white, Engine::TextAnchor::MiddleCenter);
    auto* loading = bar->AddComponent<DemoLoadingBar>();
    loading->fill = fill;
    loading->label = label;

    // Covers 80 to 210 from the bottom edge, 40 below the loading bar, which starts at 250.
    GameObject* play = Ui("Play Button", *root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {420, 130});
    AddImage(*play, "RoundedRect", {1.0f, 0.55f, 0.15f});
    auto* button = play->AddComponent<Engine::Button>();
    AddText(*Stretch("Label", *play), "Play", 64, white, Engine::TextAnchor::MiddleCenter);
    auto* source = play->AddComponent<Engine::AudioSource>();
    // The source is there for the click alone, so it must not sound when the scene starts.
    source->SetPlayOnAwake(false);
    // The click handler keeps Refs and asks them again at each press, so a source or bar that has
    // been destroyed is skipped instead of being reached through a stale pointer.
    const Engine::Ref<Engine::AudioSource> sound(source);
    const Engine::Ref<DemoLoadingBar> restart(loading);
    // The two halves are independent: with no source or no clip the sound is left out, and the bar
    // still starts over.
    button->onClick.Add([sound, restart] {
        if (Engine::AudioSource* s = sound.Get())
            if (auto clip = Engine::AudioClip::Load(DemoScene::kClickClip))
                s->PlayOneShot(clip);
        if (DemoLoadingBar* b = restart.Get())
            b->Restart();
    });
}

} // namespace

// Three rows at z 2.4, 1.2 and 0. A double seat is centred between two single places: -1.475 is
// the middle of -1.95 and -1.0. The order counts, because BuildWorld numbers the seats by it and
// outlines the first double one.
std::vector<DemoScene::Seat> DemoScene::Seats() {
    return {
        {{-1.475f, 0, 2.4f}, kBlue, true},  {{1.0f, 0, 2.4f}, kGreen, false},
        {{1.95f, 0, 2.4f}, kYellow, false}, {{-1.95f, 0, 1.2f}, kRed, false},
        {{-1.0f, 0, 1.2f}, kYellow, false}, {{1.95f, 0, 1.2f}, kBlue, false},
        {{-1.0f, 0, 0.0f}, kRed, false},    {{1.475f, 0, 0.0f}, kGreen, true},
    };
}

// The point on the cushion's upper face, moved 0.15 away from the backrest. Seat 1 at (-1.475, 0,
// 2.4) gives (-1.475, 0.4, 2.25).
glm::vec3 DemoScene::CushionTop(const Seat& seat) {
    return seat.position + glm::vec3(0.0f, kSeatHeight, -0.15f);
}

void DemoScene::Build() {
    BuildWorld();
    BuildUi();
}

// Builds nothing yet: it hands Build to the scene manager under kName, and the objects are made
// when that scene is loaded.
void DemoScene::Register() {
    Engine::SceneManager::Register(std::string(kName), &DemoScene::Build);
}

} // namespace Desktop
