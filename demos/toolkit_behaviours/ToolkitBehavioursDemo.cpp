// The toolkit behaviours demo's scene. Tuning values first, then the objects in a fixed order.
#include "demos/toolkit_behaviours/ToolkitBehavioursDemo.h"

#include "demos/DemoStage.h"
#include "demos/toolkit_behaviours/ToolkitDemoFlight.h"
#include "demos/toolkit_behaviours/ToolkitDemoFraming.h"
#include "demos/toolkit_behaviours/ToolkitDemoNearest.h"
#include "demos/toolkit_behaviours/ToolkitDemoSparring.h"
#include "demos/toolkit_behaviours/ToolkitDemoSpawnRun.h"
#include "demos/toolkit_behaviours/ToolkitDemoSteering.h"
#include "toolkit/shared/bezier/KvBezierCurve.h"
#include "toolkit/shared/blend_keys/KvKeyHandler.h"
#include "toolkit/shared/camera/KvAddToCameraStack.h"
#include "toolkit/shared/camera/KvCamera.h"
#include "toolkit/shared/camera/KvCanvasCameraAssigner.h"
#include "toolkit/shared/collision/KvColliderHandler.h"
#include "toolkit/shared/fillers/KvImageFiller.h"
#include "toolkit/shared/health/KvHealth.h"
#include "toolkit/shared/health/KvHealthBar.h"
#include "toolkit/shared/health/KvHittablePoint.h"
#include "toolkit/shared/hit_text/HitText.h"
#include "toolkit/shared/hit_text/KvHitTextLauncher.h"
#include "toolkit/shared/movement/KvMovableObject.h"
#include "toolkit/shared/navigation/KvDestinationHolder.h"
#include "toolkit/shared/search/KvSearchByDistance.h"
#include "toolkit/shared/search/KvSearchableObject.h"
#include "toolkit/shared/spawning/KvSpawnableObject.h"
#include "toolkit/tools/billboard/KvBillboard.h"
#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;

// Scene tuning.
constexpr DemoStage::View kView{{0.0f, 0.0f, 0.9f}, 55.0f, 0.0f, 9.6f};
// With kFloorSize this puts the floor's edges at x -5 to 5 and z -6.2 to 7.8; Build works out the
// corners to keep in view from the same two values.
constexpr glm::vec3 kFloorCentre{0.0f, 0.0f, 0.8f};
constexpr glm::vec2 kFloorSize{10.0f, 14.0f};
constexpr Color kFloor{0.93f, 0.89f, 0.80f};
constexpr Color kRover{0.90f, 0.20f, 0.22f};
constexpr Color kMarker{0.20f, 0.85f, 0.30f};
constexpr Color kRootSpawner{0.56f, 0.30f, 0.80f};
constexpr Color kCrateSpawner{0.20f, 0.42f, 0.92f};
constexpr Color kCrate{0.96f, 0.62f, 0.10f};
constexpr Color kPad{0.60f, 0.60f, 0.64f};
constexpr Color kControl{0.98f, 0.98f, 1.0f, 0.55f};
constexpr Color kDummy{0.16f, 0.70f, 0.78f};
constexpr Color kPlate{0.95f, 0.95f, 0.95f};
constexpr Color kHitText{1.0f, 0.22f, 0.62f};
constexpr Color kPanel{0.08f, 0.11f, 0.22f, 0.85f};
constexpr Color kBarBack{0.02f, 0.03f, 0.08f, 0.9f};
constexpr Color kHealthFill{0.92f, 0.20f, 0.20f};
constexpr Color kFillerFill{0.15f, 0.80f, 0.95f};
constexpr Color kLabel{0.92f, 0.94f, 1.0f};

constexpr Color kPole{0.96f, 0.96f, 0.98f};
constexpr Color kFlag{1.0f, 0.84f, 0.10f};
constexpr Color kSign{0.08f, 0.11f, 0.22f, 0.85f};

constexpr glm::vec3 kRoverAt{0.0f, 0.0f, -0.5f};
constexpr float kRoverSize = 0.8f;
constexpr float kRoverLerpSpeed = 6.0f;
// Measured from the rover's start, the farthest spawn point is about 5.2 away, so crates on any of
// the pads are within reach at first.
constexpr float kSearchRadius = 9.0f;
// Taken as x and z, this rectangle lies 0.5 to 0.8 inside the floor's edges, which leaves room for
// the rover's radius of 0.4.
constexpr glm::vec2 kArenaMin{-4.5f, -5.5f};
constexpr glm::vec2 kArenaMax{4.5f, 7.0f};

constexpr glm::vec3 kRootSpawnerAt{-3.6f, 0.0f, 6.4f};
constexpr glm::vec3 kCrateSpawnerAt{-1.6f, 0.0f, 6.4f};
// BuildSpawning makes one pad for each entry and hands the pads to the spawn run, so a point is
// added or removed here alone.
const std::vector<glm::vec3> kSpawnPoints{
    {-3.5f, 0.0f, 3.4f}, {-0.3f, 0.0f, 4.0f}, {2.6f, 0.0f, 2.0f}, {-2.6f, 0.0f, 0.6f}};
constexpr float kCrateSize = 0.8f;

constexpr glm::vec3 kLaunchPadAt{3.5f, 0.0f, -3.8f};
constexpr glm::vec3 kLandingPadAt{-3.5f, 0.0f, -3.8f};
constexpr float kFlightHeight = 6.0f;
constexpr float kFlightTime = 3.0f;
constexpr float kBallSize = 0.7f;

constexpr glm::vec3 kDummyAt{2.2f, 0.0f, 5.6f};
constexpr float kDummyHeight = 2.0f;
constexpr float kHitTextTime = 1.2f;

// The goal sign over the flag: a world-space canvas of this many units, each this big in the world.
constexpr glm::vec2 kSignSize{190.0f, 70.0f};
// Turns the sign's 190 by 70 canvas units into 1.9 by 0.7 world units, and its 46-unit lettering
// into 0.46.
constexpr float kSignScale = 0.01f;
// Above the pennant, whose top edge is at 1.4 + 0.16 = 1.56.
constexpr float kSignHeight = 2.25f;
constexpr int kSignTextSize = 46;

// The interface, in the canvas's reference units.
constexpr float kPanelHeight = 330.0f;
constexpr float kInset = 36.0f;
constexpr float kRowHeight = 56.0f;
constexpr float kLabelWidth = 330.0f;
constexpr int kLabelSize = 34;
constexpr int kHitTextSize = 60;
constexpr float kFillTime = 1.2f;

// A flat, coloured pad on the floor.
GameObject* Pad(const std::string& name, glm::vec3 at, float width, Color color) {
    GameObject* pad = GameObject::Create(name);
    pad->GetTransform().SetPosition(at);
    // The disc is a child so that its flattening scale does not reach the pad itself. Objects hung
    // on the pad, such as the root spawner's core, keep their own proportions.
    DemoStage::Shape("Disc", *pad, PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f}, {width, 0.03f, width},
                     color);
    return pad;
}

// Places one line of text by its top left corner, `y` units from the anchor (negative is down).
// When both anchors are on the left, `width` is the label's width. When they span the parent, it
// is added to the parent's width, so -2 * kInset leaves a margin of 36 on each side.
Engine::Text* Label(const std::string& name, GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    float y, float width, const std::string& text) {
    GameObject* go = DemoStage::Element(name, parent, anchorMin, anchorMax, {0.0f, 1.0f}, {kInset, y},
                                        {width, kRowHeight});
    auto* label = go->AddComponent<Engine::Text>(text);
    label->SetFontSize(kLabelSize);
    label->SetColor(kLabel);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // Labels only show text, so they stay out of the pointer's hit test.
    label->SetRaycastTarget(false);
    return label;
}

// A bar in a panel row `y` units below the panel's top: a dark back and a horizontal fill, returned.
Engine::Image* Bar(const std::string& name, GameObject& panel, float y, const std::string& caption,
                   Color fill) {
    Label(name + " Label", panel, {0.0f, 1.0f}, {0.0f, 1.0f}, y, kLabelWidth, caption);
    // Starts right of the caption at 36 + 330 = 366 and stretches with the panel. The width is the
    // panel's less 402, which leaves the 36 inset on the right: in a panel 1000 wide the bar runs
    // from 366 to 964.
    GameObject* back =
        DemoStage::Element(name + " Back", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f},
                           {kInset + kLabelWidth, y}, {-(2.0f * kInset + kLabelWidth), kRowHeight - 12.0f});
    auto* backImage = back->AddComponent<Engine::Image>(std::string());
    backImage->SetColor(kBarBack);
    backImage->SetRaycastTarget(false);
    // Stretched over the back but 8 units smaller each way, so a dark border of 4 shows all round.
    GameObject* fillObject =
        DemoStage::Element(name, *back, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {-8.0f, -8.0f});
    auto* image = fillObject->AddComponent<Engine::Image>(std::string());
    image->SetColor(fill);
    // A filled image keeps its rectangle and draws only a share of it, so whatever drives the bar
    // changes the fill amount and not the size. Build puts that driver on the returned image's own
    // object.
    image->SetType(Engine::ImageType::Filled);
    image->SetFillMethod(Engine::FillMethod::Horizontal);
    image->SetRaycastTarget(false);
    return image;
}

// Registers what is made while the demo runs: crates, crate spawners and hit texts. Build calls it
// before it makes the spawners and the launcher, which hold only these names.
void RegisterTemplates() {
    Engine::Templates::Register(std::string(ToolkitBehavioursDemo::CrateTemplate), [](GameObject& root) {
        // The rover's search filters on this same tag; a crate without it would not be found.
        root.SetTag(std::string(ToolkitBehavioursDemo::TargetTag));
        // Raised by half its size so that the template's origin is at the crate's foot: the box
        // runs from 0 to 0.8, and the collider below is given the same size and centre.
        DemoStage::Shape("Box", root, PrimitiveType::Cube, {0.0f, kCrateSize / 2, 0.0f},
                         glm::vec3(kCrateSize), kCrate);
        auto* box = root.AddComponent<Engine::BoxCollider>();
        box->SetSize(glm::vec3(kCrateSize));
        box->SetCenter({0.0f, kCrateSize / 2, 0.0f});
    });
    // A spawned spawner: it makes crates wherever it is told, and passes its own spawn chain on.
    Engine::Templates::Register(
        std::string(ToolkitBehavioursDemo::CrateSpawnerTemplate), [](GameObject& root) {
            DemoStage::Shape("Tower", root, PrimitiveType::Cylinder, {0.0f, 0.6f, 0.0f}, {0.8f, 0.6f, 0.8f},
                             kCrateSpawner);
            auto* spawner = root.AddComponent<KvSpawnableObject>();
            spawner->templatesToSpawn = {std::string(ToolkitBehavioursDemo::CrateTemplate)};
            // Starts out spawning at its own position, until it is given another place.
            spawner->spawnAt = &root;
        });
    Engine::Templates::Register(std::string(ToolkitBehavioursDemo::HitTextTemplate), [](GameObject& root) {
        root.AddComponent<Engine::RectTransform>()->SetSizeDelta({240.0f, 90.0f});
        auto* label = root.AddComponent<Engine::Text>();
        label->SetFontSize(kHitTextSize);
        label->SetColor(kHitText);
        label->SetRaycastTarget(false);
        auto* hit = root.AddComponent<HitText>();
        // The component is given the label on its own object, so each hit text made from the
        // template works on its own text.
        hit->text = label;
        hit->duration = kHitTextTime;
    });
}

// Makes the floor the rover moves on and the pointer hits. The look and the collider share one
// scaled object, so the collider's numbers are in the plane's units.
GameObject* BuildFloor() {
    GameObject* floor = GameObject::Create(std::string(ToolkitBehavioursDemo::FloorName));
    // The same tag as the gesture controller's filter in Build. The dummy carries it too, and a
    // new object that should answer taps needs it as well.
    floor->SetTag("Swipeable");
    floor->GetTransform().SetPosition(kFloorCentre);
    auto material = Engine::Material::Create("ToolkitFloor", kFloor);
    material->SetMainTexture("Checker");
    // One repeat of the texture for each 2 world units, 5 across and 7 along, so the checks stay
    // square on a floor that is not.
    material->SetMainTextureScale({kFloorSize.x / 2.0f, kFloorSize.y / 2.0f});
    floor->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Plane), material);
    // The plane primitive is 10 units wide, so a floor of 10 by 14 needs a scale of 1 by 1.4.
    floor->GetTransform().SetLocalScale({kFloorSize.x / 10.0f, 1.0f, kFloorSize.y / 10.0f});
    auto* box = floor->AddComponent<Engine::BoxCollider>();
    // The collider sits under the scaled plane: its size is in the plane's own units.
    box->SetSize({10.0f, 0.2f, 10.0f});
    // Sunk by half its thickness of 0.2, so the collider's top is level with the visible floor at
    // y = 0.
    box->SetCenter({0.0f, -0.1f, 0.0f});
    return floor;
}

// Sets up a chain of two spawners: the one on this pad makes crate spawners at the point beside
// it, and those make crates. The spawn run gets the first spawner and the pads as its list of
// places.
ToolkitDemoSpawnRun* BuildSpawning() {
    GameObject* root =
        Pad(std::string(ToolkitBehavioursDemo::RootSpawnerName), kRootSpawnerAt, 1.3f, kRootSpawner);
    DemoStage::Shape("Core", *root, PrimitiveType::Cube, {0.0f, 0.35f, 0.0f}, glm::vec3(0.55f), kRootSpawner);
    GameObject* point = GameObject::Create("Spawner Point", true, &root->GetTransform());
    // A world position, though the point is the pad's child: it ends up at x = -1.6, 2 units to
    // the right of the pad. Setting it as a local position would add the pad's own place on top.
    point->GetTransform().SetPosition(kCrateSpawnerAt);
    auto* rootSpawner = root->AddComponent<KvSpawnableObject>();
    rootSpawner->templatesToSpawn = {std::string(ToolkitBehavioursDemo::CrateSpawnerTemplate)};
    rootSpawner->spawnAt = point;

    auto* run = GameObject::Create("Spawn Run")->AddComponent<ToolkitDemoSpawnRun>();
    run->rootSpawner = rootSpawner;
    int index = 0;
    for (const glm::vec3& at : kSpawnPoints)
        run->spawnPoints.emplace_back(Pad("Spawn Point " + std::to_string(++index), at, 1.1f, kPad));
    return run;
}

// Builds the two pads, a marker high above each and the ball that flies between them. The ball
// carries the curve, the collider and the body, and ToolkitDemoFlight receives them all with the
// pads and control points.
void BuildFlight() {
    GameObject* launch = Pad("Launch Pad", kLaunchPadAt, 1.2f, kPad);
    GameObject* landing = Pad("Landing Pad", kLandingPadAt, 1.2f, kPad);
    std::vector<Engine::Ref<GameObject>> controls;
    for (const glm::vec3& at : {kLaunchPadAt, kLandingPadAt}) {
        // The list's size before the insertion numbers the points, giving "Control Point 1" over
        // the launch pad and 2 over the landing pad. The order matters to whoever reads the list
        // as a path from launch to landing.
        GameObject* control = GameObject::Create("Control Point " + std::to_string(controls.size() + 1));
        // Straight above its pad. A cubic Bezier curve with its ends on the pads and these as its
        // middle points rises to 0.75 * 6 = 4.5, not to the full 6.
        control->GetTransform().SetPosition(at + glm::vec3(0.0f, kFlightHeight, 0.0f));
        DemoStage::Shape("Dot", *control, PrimitiveType::Sphere, {}, glm::vec3(0.3f), kControl);
        controls.emplace_back(control);
    }

    GameObject* ball = GameObject::Create(std::string(ToolkitBehavioursDemo::BallName));
    ball->GetTransform().SetPosition(kLaunchPadAt + glm::vec3(0.0f, kBallSize / 2, 0.0f));
    auto* look =
        ball->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Sphere),
                                                 Engine::Material::Create("Ball", ToolkitDemoFlight::Flying));
    ball->GetTransform().SetLocalScale(glm::vec3(kBallSize));
    auto* sphere = ball->AddComponent<Engine::SphereCollider>();
    // A trigger reports what the ball touches without pushing against it, so contacts do not knock
    // it off its path.
    sphere->SetIsTrigger(true);
    auto* body = ball->AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, so the physics leaves the ball alone while the curve moves
    // it. The drag below counts only if the body is made dynamic.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->SetDrag(1.0f);
    auto* handler = ball->AddComponent<KvColliderHandler>();
    handler->collider = sphere;
    auto* curve = ball->AddComponent<KvBezierCurve>();
    curve->rigidBody = body;
    curve->duration = kFlightTime;

    auto* loop = ball->AddComponent<ToolkitDemoFlight>();
    loop->curve = curve;
    loop->colliders = handler;
    loop->body = body;
    loop->look = look;
    loop->launchPad = launch;
    loop->landingPad = landing;
    loop->controlPoints = controls;
}

// Builds the sparring dummy with its flinch, health, aim point and plate. It has two results: the
// component that ties them together is returned and the object comes back through `dummyOut`,
// because Build needs both for the steering and takes the health bar's source from the first.
ToolkitDemoSparring* BuildDummy(GameObject*& dummyOut) {
    GameObject* dummy = GameObject::Create(std::string(ToolkitBehavioursDemo::DummyName));
    dummy->SetTag("Swipeable");
    dummy->GetTransform().SetPosition(kDummyAt);
    // The flinch squashes the body and lowers the head: one blend shape over both parts.
    Engine::BlendShape squash{
        "Squash", {{0, {0.0f, -0.25f, 0.0f}, {0.25f, -0.5f, 0.25f}}, {1, {0.0f, -0.5f, 0.0f}, {}}}};
    // The blend shape names these parts by their place in the list, 0 for the body and 1 for the
    // head. Swapping them would squash the head and only lower the body.
    auto mesh =
        Engine::Mesh::Composite("Dummy",
                                {{PrimitiveType::Capsule, {0.0f, 0.75f, 0.0f}, {}, {0.9f, 0.75f, 0.9f}},
                                 {PrimitiveType::Sphere, {0.0f, 1.75f, 0.0f}, {}, glm::vec3(0.6f)}},
                                {squash});
    auto* renderer =
        dummy->AddComponent<Engine::SkinnedMeshRenderer>(mesh, Engine::Material::Create("Dummy", kDummy));
    auto* box = dummy->AddComponent<Engine::BoxCollider>();
    box->SetSize({1.0f, kDummyHeight, 1.0f});
    // Stands the box on the dummy's feet, from 0 to 2, since the object's origin is at floor
    // level.
    box->SetCenter({0.0f, kDummyHeight / 2, 0.0f});
    auto* flinch = dummy->AddComponent<KvKeyHandler>();
    flinch->keyHandler.skinnedRenderer = renderer;
    flinch->keyHandler.duration = 0.1f;

    GameObject* chest = GameObject::Create("Aim Point", true, &dummy->GetTransform());
    // 0.6 of the height, so 1.2 above the feet and on the body rather than the head.
    chest->GetTransform().SetLocalPosition({0.0f, 0.6f * kDummyHeight, 0.0f});
    auto* hittable = dummy->AddComponent<KvHittablePoint>();
    hittable->hittablePoint = chest;
    auto* health = dummy->AddComponent<KvHealth>();

    // A plate over its head that keeps facing the camera.
    GameObject* plate = GameObject::Create("Plate", true, &dummy->GetTransform());
    plate->GetTransform().SetLocalPosition({0.0f, kDummyHeight + 0.5f, 0.0f});
    // Turned half round: the billboard points the plate's forward axis at the camera, and a quad shows
    // the side its forward axis points away from.
    GameObject* face = DemoStage::Shape("Face", *plate, PrimitiveType::Quad, {}, {0.9f, 0.35f, 1.0f}, kPlate);
    face->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Put on the plate and not on the face: the billboard turns the object it sits on, which would
    // undo the face's half turn.
    plate->AddComponent<KvBillboard>();

    auto* sparring = dummy->AddComponent<ToolkitDemoSparring>();
    sparring->health = health;
    sparring->hittable = hittable;
    sparring->flinch = flinch;
    dummyOut = dummy;
    return sparring;
}

// The cameras by role: the main camera and, stacked over it, a UI camera that draws the world-space
// signs. The UI camera rides along as the main camera's child and culls every layer, so it adds no
// second picture of the arena.
void BuildCameras(Engine::Camera& main) {
    auto* mainRole = main.GetGameObject().AddComponent<KvCamera>();
    mainRole->SetCameraType(KvCameraTypes::MainCamera);
    mainRole->SetCamera(&main);

    GameObject* eye =
        GameObject::Create(std::string(ToolkitBehavioursDemo::UiCameraName), true, &main.GetTransform());
    eye->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity: with the zero position above, the UI camera
    // looks from exactly where the main camera does.
    eye->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* ui = eye->AddComponent<Engine::Camera>();
    ui->SetRenderType(Engine::Camera::RenderType::Overlay);
    ui->SetOrthographic(true);
    // The lens values are copied as they stand at this call, so that the signs are drawn to the
    // same measure as the arena beneath them.
    ui->SetOrthographicSize(main.OrthographicSize());
    ui->SetNearClipPlane(main.NearClipPlane());
    ui->SetFarClipPlane(main.FarClipPlane());
    ui->SetCullingMask(0);
    auto* uiRole = eye->AddComponent<KvCamera>();
    uiRole->SetCameraType(KvCameraTypes::UICamera);
    uiRole->SetCamera(ui);
    eye->AddComponent<KvAddToCameraStack>();
}

// The rover's destination: a flag, hidden until the rover is first sent somewhere, under a sign that
// the UI camera draws, facing the view.
GameObject* BuildFlag(const Engine::Camera& view) {
    GameObject* flag = GameObject::Create(std::string(ToolkitBehavioursDemo::FlagName), false);
    DemoStage::Shape("Foot", *flag, PrimitiveType::Cylinder, {0.0f, 0.02f, 0.0f}, {0.7f, 0.02f, 0.7f}, kFlag);
    DemoStage::Shape("Pole", *flag, PrimitiveType::Cylinder, {0.0f, 0.8f, 0.0f}, {0.08f, 0.8f, 0.08f}, kPole);
    // Half a unit wide and centred 0.29 from the pole, so it begins at 0.04, the pole's own
    // radius, and flies to one side.
    DemoStage::Shape("Pennant", *flag, PrimitiveType::Cube, {0.29f, 1.4f, 0.0f}, {0.5f, 0.32f, 0.04f}, kFlag);

    GameObject* sign =
        GameObject::Create(std::string(ToolkitBehavioursDemo::SignName), true, &flag->GetTransform());
    sign->GetTransform().SetLocalPosition({0.0f, kSignHeight, 0.0f});
    // Taken from the camera once, in world terms, so the camera must already be posed. The sign is
    // the flag's child: moving the flag keeps it facing the view, while turning the flag would
    // turn the sign too.
    sign->GetTransform().SetRotation(view.GetTransform().Rotation());
    sign->GetTransform().SetLocalScale(glm::vec3(kSignScale));
    sign->AddComponent<Engine::RectTransform>()->SetSizeDelta(kSignSize);
    sign->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    // Asks for the UI camera each time the flag shows.
    sign->AddComponent<KvCanvasCameraAssigner>();
    GameObject* back =
        DemoStage::Element("Back", *sign, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* backImage = back->AddComponent<Engine::Image>(std::string());
    backImage->SetColor(kSign);
    backImage->SetRaycastTarget(false);
    // Added after the back and stretched over the same area, so the lettering is drawn on top of
    // it.
    GameObject* caption =
        DemoStage::Element("Caption", *sign, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = caption->AddComponent<Engine::Text>("GOAL");
    text->SetFontSize(kSignTextSize);
    text->SetColor(kFlag);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return flag;
}

} // namespace

// Builds the scene in an order the links depend on: templates first, then the camera, which the
// flag's sign copies its rotation from, then the dummy, whose health the bar reads. The
// nearest-crate read-out and the steering are added to the rover late, since they need the labels
// of the interface.
void ToolkitBehavioursDemo::Build() {
    RegisterTemplates();
    Engine::Camera* camera = DemoStage::MainCamera(kView);
    BuildCameras(*camera);
    auto* gestures = camera->GetGameObject().AddComponent<KvSwipeAndClickController>();
    // Only the floor and the dummy are given this tag here, so the pads, crates and rover are not
    // targets for gestures.
    gestures->tagToFilter = "Swipeable";

    GameObject* floor = BuildFloor();
    ToolkitDemoSpawnRun* spawnRun = BuildSpawning();
    (void)spawnRun;
    BuildFlight();
    GameObject* dummy = nullptr;
    ToolkitDemoSparring* sparring = BuildDummy(dummy);

    GameObject* rover = GameObject::Create(std::string(RoverName));
    // Half its size above the floor, so the sphere rests on it: the body is centred on the rover's
    // origin.
    rover->GetTransform().SetPosition(kRoverAt + glm::vec3(0.0f, kRoverSize / 2, 0.0f));
    DemoStage::Shape("Body", *rover, PrimitiveType::Sphere, {}, glm::vec3(kRoverSize), kRover);
    auto* movable = rover->AddComponent<KvMovableObject>();
    movable->lerpSpeed = kRoverLerpSpeed;
    auto* destination = rover->AddComponent<KvDestinationHolder>();
    // The flag is made here and handed straight to the holder, which the steering receives later.
    destination->SetDestination(BuildFlag(*camera));
    auto* byDistance = rover->AddComponent<KvSearchByDistance>();
    // The filter must be switched on as well as named. The tag is the one the crate template sets,
    // so pads and the dummy are not taken for crates.
    byDistance->tagFilter = true;
    byDistance->tagToFilter = std::string(TargetTag);
    byDistance->searchableRadius = kSearchRadius;
    auto* searchable = rover->AddComponent<KvSearchableObject>();
    searchable->searchRule = byDistance;

    // Created hidden, since no crate has been found yet; the nearest-crate component gets it
    // below.
    GameObject* marker = GameObject::Create(std::string(MarkerName), false);
    DemoStage::Shape("Gem", *marker, PrimitiveType::Sphere, {}, glm::vec3(0.5f), kMarker);

    // The interface: the banner, a panel with the two bars and the two read-outs, and the hit texts.
    DemoStage::Caption("Toolkit behaviours",
                       "Drag to step the red rover, tap the floor to plant its goal flag, tap the dummy to "
                       "hit it. The green gem marks the crate nearest the rover.");
    auto* canvas = DemoStage::ScreenCanvas("Interface");
    GameObject* hud = &canvas->GetGameObject();
    // Spans the bottom edge of the screen, with its pivot there too, so it grows upwards to
    // kPanelHeight. The framing is told the same height.
    GameObject* panel = DemoStage::Element("Panel", *hud, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, 0},
                                           {0, kPanelHeight});
    auto* panelImage = panel->AddComponent<Engine::Image>(std::string());
    panelImage->SetColor(kPanel);
    panelImage->SetRaycastTarget(false);

    // The four rows start at 24, 102.4, 180.8 and 242.4 units below the panel's top. The last ends
    // at 298.4, inside the panel's 330, so a further row needs a taller panel.
    Engine::Image* healthFill = Bar(std::string(HealthFillName), *panel, -24.0f, "Dummy health", kHealthFill);
    auto* healthBar = healthFill->GetGameObject().AddComponent<KvHealthBar>();
    // Reads the very health component the sparring works with, so the dummy has to be built before
    // this bar.
    healthBar->health = sparring->health;
    healthBar->filler = healthFill;

    Engine::Image* fillerFill =
        Bar(std::string(FillerName), *panel, -24.0f - 1.4f * kRowHeight, "Filler", kFillerFill);
    auto* filler = fillerFill->GetGameObject().AddComponent<KvImageFiller>();
    filler->fillTime = kFillTime;
    // Sets the loop going: the first fill ends in onFill, which starts the emptying, and that ends
    // in onUnFill, which starts the next fill.
    filler->fillOnStart = true;
    // The callbacks keep this handle instead of a bare pointer, so they can ask whether the filler
    // still exists before using it.
    const Engine::Ref<KvImageFiller> fillerHandle = filler;
    // Each end starts the other direction, a moment later: the filler clears its state after running the
    // action, so a change started inside the action would lose its own.
    filler->onFill.Add([fillerHandle] {
        if (KvImageFiller* f = fillerHandle.Get())
            f->Invoke("UnFill", 0.0f, [fillerHandle] { fillerHandle->UnFill(); });
    });
    filler->onUnFill.Add([fillerHandle] {
        if (KvImageFiller* f = fillerHandle.Get())
            f->Invoke("Fill", 0.0f, [fillerHandle] { fillerHandle->Fill(); });
    });

    // The two read-outs stretch with the panel, unlike the bar captions: the negative width takes
    // the inset off both sides.
    Engine::Text* nearestLabel =
        Label("Nearest", *panel, {0.0f, 1.0f}, {1.0f, 1.0f}, -24.0f - 2.8f * kRowHeight, -2.0f * kInset,
              "Nearest crate: none in reach");
    Engine::Text* gestureLabel = Label("Gesture", *panel, {0.0f, 1.0f}, {1.0f, 1.0f},
                                       -24.0f - 3.9f * kRowHeight, -2.0f * kInset, "Last gesture: none yet");

    auto* nearest = rover->AddComponent<ToolkitDemoNearest>();
    nearest->searcher = searchable;
    nearest->marker = marker;
    nearest->label = nearestLabel;

    auto* steering = rover->AddComponent<ToolkitDemoSteering>();
    steering->rover = movable;
    steering->destination = destination;
    // The floor and the dummy are the two objects tagged for gestures; having both lets the
    // steering tell a tap on one from a tap on the other.
    steering->floor = floor;
    steering->dummy = dummy;
    steering->sparring = sparring;
    steering->label = gestureLabel;
    steering->arenaMin = kArenaMin;
    steering->arenaMax = kArenaMax;

    // The arena's corners, the top of the flight and the dummy's plate stay in the free band.
    auto* framing = camera->GetGameObject().AddComponent<ToolkitDemoFraming>();
    framing->camera = camera;
    framing->canvas = canvas;
    // Heights in the canvas's reference units, not pixels, which is why the canvas is handed over
    // with them.
    framing->coveredTop = DemoStage::BannerHeight;
    framing->coveredBottom = kPanelHeight;
    // Half the floor's size, 5 by 7, added to and taken from its centre below to give the four
    // corners.
    const glm::vec3 half{kFloorSize.x / 2, 0.0f, kFloorSize.y / 2};
    framing->keepInView = {kFloorCentre + glm::vec3(-half.x, 0, -half.z),
                           kFloorCentre + glm::vec3(half.x, 0, -half.z),
                           kFloorCentre + glm::vec3(-half.x, 0, half.z),
                           kFloorCentre + glm::vec3(half.x, 0, half.z),
                           kLaunchPadAt + glm::vec3(0, kFlightHeight + 1.0f, 0),
                           kLandingPadAt + glm::vec3(0, kFlightHeight + 1.0f, 0),
                           kDummyAt + glm::vec3(0, kDummyHeight + 0.8f, 0)};

    // Hit texts float on a canvas of their own, under the banner, so that one rising into it does not
    // cover its text.
    auto* hitCanvas = DemoStage::ScreenCanvas("Hit Texts");
    hitCanvas->SetSortingOrder(-1);
    GameObject* hitTexts = &hitCanvas->GetGameObject();
    auto* launcher = hitTexts->AddComponent<KvHitTextLauncher>();
    // Must match the name RegisterTemplates uses, since the launcher is given the template by name
    // only.
    launcher->hitTextTemplate = std::string(HitTextTemplate);
    // The launcher's own canvas object, so the texts it makes belong to this canvas and take its
    // sorting order rather than the interface's.
    launcher->parent = hitTexts;
}
