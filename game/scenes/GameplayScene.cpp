// The gameplay scene's builder. Tuning values first, then the objects in a fixed order: the order is
// the start order, and the queue must gather its tiles before the level flow asks it to fill them.
#include "game/scenes/GameplayScene.h"

#include "game/interactive_components/scripts/LevelCompleteConfetti.h"
#include "game/scenes/GameplayTemplates.h"
#include "game/scenes/SceneUi.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/camera_fit/CameraZoomHandler.h"
#include "game/scripts/camera_fit/GridCenterAdjustmentHandler.h"
#include "game/scripts/camera_fit/GridRenderer.h"
#include "game/scripts/camera_fit/GridSideOffsetHandler.h"
#include "game/scripts/camera_fit/OrthoCameraOffsetHandler.h"
#include "game/scripts/camera_fit/PartyPlaneKeyHandler.h"
#include "game/scripts/camera_fit/PlaneKeyHandler.h"
#include "game/scripts/camera_fit/VirtualCameraGridOrthoSizeHandler.h"
#include "game/scripts/dressing/AirplaneHolder.h"
#include "game/scripts/dressing/BoardingBridgeHandler.h"
#include "game/scripts/dressing/CabinoraExtension.h"
#include "game/scripts/dressing/CursorIndicator.h"
#include "game/scripts/dressing/DepartureSignHandler.h"
#include "game/scripts/dressing/EmojiManager.h"
#include "game/scripts/dressing/LidHandler.h"
#include "game/scripts/dressing/TutorialHand.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/grid/GridSizeHandler.h"
#include "game/scripts/grid/GridSpawnHandler.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/PassengersQueueManager.h"
#include "game/scripts/passengers/QueueTile.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/world/Camera.h"
#include "engine/world/GridLayout.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshPart;
using Engine::PrimitiveType;

// Scene tuning.
// The view: an orthographic camera pitched down over the cabin, looking along +z (the entrance row at
// the top of the screen, the queue beyond it). The rig follows the grid's bottom-centre anchor, so the
// follow offset is what puts the cabin and the front of the queue in the middle of the view.
constexpr float kCameraPitch = 50.0f;
constexpr glm::vec3 kFollowOffset{0.0f, 12.0f, -1.6f};
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 100.0f;
constexpr Color kSky{0.55f, 0.72f, 0.88f};
// The queue: a line of tiles leading away from the entrance cell (0, 0), front first, each facing the
// cabin. Enough tiles for the longest queue a level lists.
constexpr int kQueueTiles = 20;
constexpr glm::vec3 kFrontTile{-4.5f, 0.0f, 5.6f};
constexpr glm::vec3 kTileStep{0.0f, 0.0f, 0.9f};
constexpr float kTileFacing = 180.0f;
constexpr float kQueueStepDuration = 0.25f;
// The floor: one checker square per cell (the grid renderer's tiling is half a tile per cell).
constexpr Color kFloor{0.93f, 0.87f, 0.78f};
constexpr Color kBackdrop{0.16f, 0.22f, 0.36f};
constexpr float kBackdropScale = 8.0f;
// The aeroplane body: two side walls hugging a 3 x 6 cabin at row-key weight 1.6. A blend-shape
// weight of 12.7 (the key handler's step per row or column) must move a wall by one cell, hence the
// delta of 100 / 12.7 world units at weight 100.
constexpr float kKeyDelta = 100.0f / 12.7f;
constexpr float kWallHeight = 0.7f;
constexpr float kWallThickness = 0.25f;
constexpr float kWallLength = 6.8f;
constexpr float kWallCentreZ = 2.0f;
constexpr float kLeftWallX = -5.25f;
constexpr float kRightWallX = -1.75f;
// The end wall closes the cabin beyond its last row.
constexpr float kEndWallZ = -1.6f;
// The lid covers the cabin from wall to wall once the level is won; it grows from the left wall. The
// key handler widens it by 11 weight per column, hence its own column delta.
constexpr float kLidKeyDelta = 100.0f / 11.0f;
// It stands above the tallest thing in the cabin (a seated passenger, the speaker), so none shows
// through it once it has closed.
constexpr float kLidThickness = 0.95f;
constexpr Color kLidShade{0.9f, 0.9f, 0.9f};
constexpr Color kNormalPlane{0.80f, 0.84f, 0.92f};
constexpr Color kPartyPlane{0.86f, 0.62f, 0.92f};
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);
// The terminal beyond the entrance: the boarding bridge under the queue and the departure sign beside
// it. Both back off along -x when the level is won.
constexpr glm::vec3 kBridgeAt{-4.5f, 0.0f, 5.0f};
constexpr float kBridgeLength = 8.0f;
constexpr float kBridgeWidth = 1.2f;
constexpr float kBridgeRailHeight = 0.3f;
constexpr Color kBridge{0.42f, 0.45f, 0.52f};
constexpr Color kBridgeRail{0.72f, 0.74f, 0.78f};
constexpr glm::vec3 kSignAt{-2.7f, 0.0f, 6.0f};
constexpr Color kSignPost{0.35f, 0.35f, 0.38f};
constexpr Color kSignBoard{0.98f, 0.80f, 0.14f};
constexpr Color kSignText{0.1f, 0.1f, 0.12f};
// The placement cursor: a slab just above the floor, one cell or two cells wide.
constexpr float kCursorHeight = 0.02f;
constexpr float kCursorInset = 0.92f;
constexpr Color kCursorFree{0.40f, 0.88f, 0.50f};
constexpr Color kCursorBlocked{0.92f, 0.26f, 0.22f};
// The first level's hint hand hovers over the entrance cell's block and sways one cell to the right.
constexpr glm::vec3 kHandAt{-4.5f, 0.9f, 4.5f};
constexpr glm::vec3 kHandSway{1.0f, 0.0f, 0.0f};
constexpr float kHandSwayDuration = 0.8f;
constexpr float kHandSide = 0.8f;
// Confetti: four bursts around the cabin, shooting up, and the win sounds.
constexpr std::array<glm::vec3, 4> kConfettiAt{
    {{-5.8f, 0.2f, -0.5f}, {-1.2f, 0.2f, -0.5f}, {-5.8f, 0.2f, 4.5f}, {-1.2f, 0.2f, 4.5f}}};
constexpr int kConfettiBurst = 60;
const std::string kWinClip = "Win";
constexpr float kWinClipLength = 0.6f;
const std::string kPopClip = "Pop";
constexpr float kPopClipLength = 0.12f;
// Seconds of play between two emote requests.
constexpr float kEmoteEvery = 8.0f;

GameObject* Make(const std::string& name, GameObject* parent = nullptr,
                 glm::vec3 position = glm::vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, true, parent ? &parent->GetTransform() : nullptr);
    go->GetTransform().SetPosition(position);
    return go;
}

constexpr float CabinWidth() {
    return kRightWallX - kLeftWallX + kWallThickness;
}

// Body shapes in the key handler's slots: 0 rows, 1 unused, 2 columns. Rows grow toward -z, columns +x.
// Parts: the left and right walls, and the end wall beyond the last row.
std::shared_ptr<const Engine::Mesh> BodyMesh() {
    const float wallX[] = {kLeftWallX, kRightWallX};
    std::vector<MeshPart> parts;
    for (float x : wallX)
        parts.push_back({PrimitiveType::Cube,
                         {x, kWallHeight * 0.5f, kWallCentreZ},
                         kNoTurn,
                         {kWallThickness, kWallHeight, kWallLength}});
    parts.push_back({PrimitiveType::Cube,
                     {0.5f * (kLeftWallX + kRightWallX), kWallHeight * 0.5f, kEndWallZ},
                     kNoTurn,
                     {CabinWidth(), kWallHeight, kWallThickness}});
    Engine::BlendShape rows{"Rows", {}};
    for (int part = 0; part < 2; ++part)
        rows.deltas.push_back({part, {0.0f, 0.0f, -0.5f * kKeyDelta}, {0.0f, 0.0f, kKeyDelta}});
    rows.deltas.push_back({2, {0.0f, 0.0f, -kKeyDelta}, glm::vec3(0.0f)});
    Engine::BlendShape unused{"Tail", {}};
    Engine::BlendShape columns{"Columns",
                               {{1, {kKeyDelta, 0.0f, 0.0f}, glm::vec3(0.0f)},
                                {2, {0.5f * kKeyDelta, 0.0f, 0.0f}, {kKeyDelta, 0.0f, 0.0f}}}};
    return Engine::Mesh::Composite("AeroplaneBody", std::move(parts), {rows, unused, columns});
}

// The lid over the cabin, drawn from its object's origin on the left wall toward +x, so that a zero x
// scale folds it against that wall: shape 0 follows the rows, shape 1 widens with columns.
std::shared_ptr<const Engine::Mesh> LidMesh() {
    std::vector<MeshPart> parts{{PrimitiveType::Cube,
                                 {0.5f * CabinWidth(), 0.5f * kLidThickness, kWallCentreZ},
                                 kNoTurn,
                                 {CabinWidth(), kLidThickness, kWallLength},
                                 kLidShade}};
    Engine::BlendShape rows{"Rows", {{0, {0.0f, 0.0f, -0.5f * kKeyDelta}, {0.0f, 0.0f, kKeyDelta}}}};
    Engine::BlendShape columns{"Columns",
                               {{0, {0.5f * kLidKeyDelta, 0.0f, 0.0f}, {kLidKeyDelta, 0.0f, 0.0f}}}};
    return Engine::Mesh::Composite("AeroplaneLid", std::move(parts), {rows, columns});
}

// A plane with its body, its lid (hidden until the level is won) and the handler that closes the lid.
template <class KeyHandler>
GameObject* BuildPlane(GameObject& holder, const std::string& name, Color color, bool active) {
    GameObject* plane = Make(name, &holder);
    auto material = Engine::Material::Create(name, color);
    GameObject* body = Make("Body", plane);
    auto* bodyRenderer = body->AddComponent<Engine::SkinnedMeshRenderer>(BodyMesh(), material);
    GameObject* lid = Make("Lid", plane, {kLeftWallX - 0.5f * kWallThickness, kWallHeight, 0.0f});
    auto* lidRenderer = lid->AddComponent<Engine::SkinnedMeshRenderer>(LidMesh(), material);
    lid->SetActive(false);
    auto* keys = plane->AddComponent<KeyHandler>();
    keys->render = bodyRenderer;
    keys->lidRender = lidRenderer;
    plane->AddComponent<LidHandler>()->lidTransform = lid;
    plane->SetActive(active);
    return plane;
}

void BuildAeroplanes() {
    GameObject* holder = Make("Aeroplane");
    auto* planes = holder->AddComponent<AirplaneHolder>();
    planes->normalPlane = BuildPlane<PlaneKeyHandler>(*holder, "Normal Plane", kNormalPlane, true);
    planes->partyPlane = BuildPlane<PartyPlaneKeyHandler>(*holder, "Party Plane", kPartyPlane, false);
}

GameObject* MeshObject(const std::string& name, GameObject* parent, glm::vec3 position,
                       std::vector<MeshPart> parts) {
    GameObject* go = Make(name, parent, position);
    go->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Composite(name, std::move(parts)),
                                           Engine::Material::Create(name, Color::White()));
    return go;
}

// The bridge lies under the queue, from the entrance outward (+z); the sign stands beside it.
void BuildTerminal() {
    GameObject* terminal = Make("Terminal");
    const float half = 0.5f * kBridgeWidth;
    const float middle = 0.5f * kBridgeLength;
    GameObject* bridge = MeshObject("Boarding Bridge", terminal, kBridgeAt,
                                    {{PrimitiveType::Cube,
                                      {0.0f, -0.01f, middle},
                                      kNoTurn,
                                      {kBridgeWidth, 0.04f, kBridgeLength},
                                      kBridge},
                                     {PrimitiveType::Cube,
                                      {-half, 0.5f * kBridgeRailHeight, middle},
                                      kNoTurn,
                                      {0.06f, kBridgeRailHeight, kBridgeLength},
                                      kBridgeRail},
                                     {PrimitiveType::Cube,
                                      {half, 0.5f * kBridgeRailHeight, middle},
                                      kNoTurn,
                                      {0.06f, kBridgeRailHeight, kBridgeLength},
                                      kBridgeRail}});
    bridge->AddComponent<BoardingBridgeHandler>();

    GameObject* sign =
        MeshObject("Departure Sign", terminal, kSignAt,
                   {{PrimitiveType::Cylinder, {0.0f, 0.6f, 0.0f}, kNoTurn, {0.08f, 0.6f, 0.08f}, kSignPost},
                    {PrimitiveType::Cube, {0.0f, 1.35f, 0.0f}, kNoTurn, {1.2f, 0.5f, 0.06f}, kSignBoard},
                    {PrimitiveType::Cube, {0.0f, 1.35f, -0.035f}, kNoTurn, {0.9f, 0.08f, 0.01f}, kSignText}});
    sign->AddComponent<DepartureSignHandler>();
}

// Both shapes start hidden; a block's pick-up shows one.
void BuildCursor() {
    GameObject* cursorObject = Make("Cursor Indicator");
    auto* cursor = cursorObject->AddComponent<CursorIndicator>();
    cursor->noBlockerMaterial = Engine::Material::Create("CursorFree", kCursorFree);
    cursor->blockerMaterial = Engine::Material::Create("CursorBlocked", kCursorBlocked);
    const auto shape = [&](const std::string& name, int cells) {
        const float width = static_cast<float>(cells);
        GameObject* go = Make(name, cursorObject);
        go->GetTransform().SetLocalPosition({0.5f * width, 0.5f * kCursorHeight, 0.5f});
        go->GetTransform().SetLocalScale({width - (1.0f - kCursorInset), kCursorHeight, kCursorInset});
        auto* renderer = go->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Cube),
                                                                cursor->noBlockerMaterial);
        cursor->renders.emplace_back(renderer);
        go->SetActive(false);
        return go;
    };
    cursor->singleSeatCursor = shape("Single Seat Cursor", 1);
    cursor->doubleSeatCursor = shape("Double Seat Cursor", 2);
}

// Hidden until the level flow asks for it on the first level.
void BuildTutorialHand() {
    GameObject* holder = Make("Tutorial Hand");
    // The hand picture on a card turned toward the camera, its fingertip over the block.
    GameObject* hand = Make("Hand", holder, kHandAt);
    auto handPicture = GameplayTemplates::PictureMaterial("Hand", "hand");
    hand->AddComponent<Engine::MeshRenderer>(
        Engine::Mesh::Composite("Hand", {{PrimitiveType::Quad,
                                          {0.2f, 0.3f, 0.0f},
                                          glm::quat(glm::vec3(glm::radians(kCameraPitch), 0.0f, 0.0f)),
                                          glm::vec3(kHandSide)}}),
        handPicture);
    auto* sway = hand->AddComponent<Engine::TweenAnimation>();
    sway->animationType = Engine::TweenAnimationKind::Move;
    sway->useFrom = true;
    sway->fromVector = kHandAt;
    sway->toVector = kHandAt + kHandSway;
    sway->duration = kHandSwayDuration;
    sway->easeType = Engine::Ease::InOutSine;
    sway->loops = -1;
    sway->loopType = Engine::LoopType::Yoyo;
    hand->SetActive(false);
    holder->AddComponent<TutorialHand>()->handTutorial = hand;
}

void BuildConfetti() {
    GameObject* holder = Make("Level Complete Confetti");
    auto* confetti = holder->AddComponent<InteractiveComponents::LevelCompleteConfetti>();
    std::array<Engine::Ref<Engine::ParticleSystem>*, 4> slots{
        &confetti->levelCompleteConfetti_1, &confetti->levelCompleteConfetti_2,
        &confetti->levelCompleteConfetti_3, &confetti->levelCompleteConfetti_4};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Engine::ParticleSystem::Settings fx;
        fx.looping = false;
        fx.playOnAwake = false;
        fx.duration = 1.5f;
        fx.startLifetime = {1.2f, 1.8f};
        fx.startSpeed = {4.0f, 6.5f};
        fx.startSize = {0.08f, 0.14f};
        fx.startColors = {GameplayTemplates::Tint(Colors::Red),   GameplayTemplates::Tint(Colors::Blue),
                          GameplayTemplates::Tint(Colors::Green), GameplayTemplates::Tint(Colors::Yellow),
                          GameplayTemplates::Tint(Colors::Pink),  Color::White()};
        fx.gravityModifier = 0.8f;
        fx.rateOverTime = 0.0f;
        fx.bursts = {{0.0f, kConfettiBurst}};
        fx.shapeAngle = 20.0f;
        fx.shapeRadius = 0.2f;
        fx.useAutoRandomSeed = false;
        fx.randomSeed = static_cast<std::uint32_t>(i + 1);
        GameObject* system = Make("Confetti " + std::to_string(i + 1), holder, kConfettiAt[i]);
        system->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        *slots[i] = system->AddComponent<Engine::ParticleSystem>(fx);
    }
    confetti->levelCompleteAudio =
        SceneUi::QuietSound("Level Complete Audio", *holder, kWinClip, kWinClipLength);
    confetti->confettiSoundFx = SceneUi::QuietSound("Confetti Sound", *holder, kPopClip, kPopClipLength);
}

} // namespace

void GameplayScene::Register() {
    GameplayTemplates::Register();
    Engine::SceneManager::Register(std::string(Name), &GameplayScene::Build);
}

void GameplayScene::Build() {
    // The run's long-lived managers: found when an earlier scene made them, made here otherwise.
    (void)StatesHandler::Instance();
    (void)CabinoraGameController::Instance();

    // Cameras. The rig drives the main camera, which the player sees and the press-hold input casts
    // through; the zoom handler drives the backdrop camera, which rides on the main camera and frames
    // the wider scenery that the left-edge object is pinned to.
    GameObject* mainObject = Make("Main Camera");
    mainObject->SetTag(std::string(Engine::Camera::kMainCameraTag));
    mainObject->GetTransform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
    auto* mainCamera = mainObject->AddComponent<Engine::Camera>();
    mainCamera->SetOrthographic(true);
    mainCamera->SetNearClipPlane(kNearClip);
    mainCamera->SetFarClipPlane(kFarClip);
    mainCamera->SetBackgroundColor(kSky);
    // Both pointer inputs pick the blocks' pickable colliders (the only ones tagged for dragging); the
    // game controller switches between them, to taps while the jump booster waits for one. The tap ray
    // runs straight from the pointer: any offset would land it on the next row of this pitched view.
    auto* hold = mainObject->AddComponent<KvClickToHold>();
    hold->layersToHit = Engine::LayerMask::Bit(GameplayTemplates::SeatBlockLayer);
    auto* tap = mainObject->AddComponent<KvClickToSelect>();
    tap->layersToHit = Engine::LayerMask::Bit(GameplayTemplates::SeatBlockLayer);
    tap->tagToFilter = hold->tagToFilter;
    tap->offset = glm::vec3(0.0f);

    GameObject* backdropObject = Make("Backdrop Camera", mainObject);
    backdropObject->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    auto* backdropCamera = backdropObject->AddComponent<Engine::Camera>();
    backdropCamera->SetOrthographic(true);
    backdropCamera->SetNearClipPlane(kNearClip);
    backdropCamera->SetFarClipPlane(kFarClip);
    backdropCamera->SetDepth(-1.0f);
    auto* zoom = backdropObject->AddComponent<CameraZoomHandler>();
    zoom->mainCamera = backdropCamera;

    // Grid.
    GameObject* gridObject = Make("Grid");
    auto* layout = gridObject->AddComponent<Engine::GridLayout>();
    auto* gridManager = gridObject->AddComponent<GridManager>();
    auto* sizeHandler = gridObject->AddComponent<GridSizeHandler>();
    auto* spawner = gridObject->AddComponent<GridSpawnHandler>();
    gridManager->grid = layout;
    gridManager->gridSizeHandler = sizeHandler;

    GameObject* floor = Make("Cabin Floor");
    auto floorMaterial = Engine::Material::Create("CabinFloor", kFloor);
    floorMaterial->SetMainTexture("Checker");
    auto* floorRenderer = floor->AddComponent<Engine::MeshRenderer>(
        Engine::Mesh::Primitive(PrimitiveType::Plane), floorMaterial);
    auto* tiling = floor->AddComponent<GridRenderer>();
    tiling->render = floorRenderer;
    sizeHandler->gridManager = gridManager;
    sizeHandler->planeTransform = floor;

    GameObject* seatsHolder = Make("Seats");
    GameObject* obstaclesHolder = Make("Obstacles");
    spawner->gridManager = gridManager;
    spawner->grid = layout;
    spawner->seatsHolder = seatsHolder;
    spawner->obstaclesHolder = obstaclesHolder;

    // Queue: the passengers' holder stays at the origin, unrotated, because the walk moves passengers
    // by local position to world points.
    GameObject* passengersHolder = Make("Passengers");
    GameObject* queueObject = Make("Passenger Queue");
    auto* queue = queueObject->AddComponent<PassengersQueueManager>();
    queue->passengersHolder = passengersHolder;
    for (int i = 0; i < kQueueTiles; ++i) {
        GameObject* tileObject = Make("Queue Tile " + std::to_string(i), queueObject,
                                      kFrontTile + kTileStep * static_cast<float>(i));
        tileObject->GetTransform().SetEulerAngles({0.0f, kTileFacing, 0.0f});
        tileObject->AddComponent<QueueTile>()->movementDuration = kQueueStepDuration;
    }

    // Scenery fitted to the grid size, and the dressing that reacts to the level flow.
    BuildAeroplanes();
    BuildTerminal();
    BuildCursor();
    BuildTutorialHand();
    BuildConfetti();
    Make("Emoji Manager")->AddComponent<EmojiManager>()->showEmojiAfter = kEmoteEvery;

    GameObject* backdrop = Make("Backdrop", nullptr, {0.0f, -0.05f, 0.0f});
    backdrop->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Plane),
                                                 Engine::Material::Create("Backdrop", kBackdrop));
    backdrop->GetTransform().SetLocalScale(glm::vec3(kBackdropScale, 1.0f, kBackdropScale));
    auto* leftEdge = backdrop->AddComponent<OrthoCameraOffsetHandler>();
    leftEdge->objTransform = backdrop;

    GameObject* centre = Make("Grid Centre");
    centre->AddComponent<GridCenterAdjustmentHandler>();
    GameObject* side = Make("Grid Side");
    side->AddComponent<GridSideOffsetHandler>();

    GameObject* virtualObject = Make("Virtual Camera");
    virtualObject->GetTransform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
    auto* virtualCamera = virtualObject->AddComponent<Engine::VirtualCamera>();
    Engine::LensSettings lens;
    lens.nearClipPlane = kNearClip;
    lens.farClipPlane = kFarClip;
    virtualCamera->SetLens(lens);
    virtualCamera->SetFollow(centre);
    virtualCamera->SetFollowOffset(kFollowOffset);
    virtualObject->AddComponent<VirtualCameraGridOrthoSizeHandler>()->virtualCamera = virtualCamera;

    Make("Jump Power Up")->AddComponent<JumpPowerUp>();

    // Level flow last: it builds the level when it starts, after every listener above is subscribed
    // and the queue has its tiles.
    GameObject* levelObject = Make("Level Handler");
    levelObject->AddComponent<LevelHandler>();
    levelObject->AddComponent<CabinoraExtension>();
}
