// The gameplay scene's builder. Tuning values first, then the objects in a fixed order: the order is
// the start order, and the queue must gather its tiles before the level flow asks it to fill them.
#include "Scenes/GameplayScene.h"

#include "Scenes/GameplayTemplates.h"
#include "Scripts/CabinoraGameController.h"
#include "Scripts/CameraZoomHandler.h"
#include "Scripts/GridCenterAdjustmentHandler.h"
#include "Scripts/GridManager.h"
#include "Scripts/GridRenderer.h"
#include "Scripts/GridSideOffsetHandler.h"
#include "Scripts/GridSizeHandler.h"
#include "Scripts/GridSpawnHandler.h"
#include "Scripts/LevelHandler.h"
#include "Scripts/OrthoCameraOffsetHandler.h"
#include "Scripts/PartyPlaneKeyHandler.h"
#include "Scripts/PassengersQueueManager.h"
#include "Scripts/PlaneKeyHandler.h"
#include "Scripts/QueueTile.h"
#include "Scripts/StatesHandler.h"
#include "Scripts/VirtualCameraGridOrthoSizeHandler.h"
#include "Tools/Camera Tools/Click And Hold/KvClickToHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/world/Camera.h"
#include "engine/world/GridLayout.h"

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
constexpr glm::vec3 kFollowOffset{0.0f, 12.0f, 0.0f};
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
constexpr float kLidZ = -1.6f;
constexpr Color kNormalPlane{0.80f, 0.84f, 0.92f};
constexpr Color kPartyPlane{0.86f, 0.62f, 0.92f};
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

GameObject* Make(const std::string& name, GameObject* parent = nullptr,
                 glm::vec3 position = glm::vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, true, parent ? &parent->GetTransform() : nullptr);
    go->GetTransform().SetPosition(position);
    return go;
}

// Body shapes in the key handler's slots: 0 rows, 1 unused, 2 columns. Rows grow toward -z, columns +x.
std::shared_ptr<const Engine::Mesh> BodyMesh() {
    const float wallX[] = {kLeftWallX, kRightWallX};
    std::vector<MeshPart> parts;
    for (float x : wallX)
        parts.push_back({PrimitiveType::Cube,
                         {x, kWallHeight * 0.5f, kWallCentreZ},
                         kNoTurn,
                         {kWallThickness, kWallHeight, kWallLength}});
    Engine::BlendShape rows{"Rows", {}};
    for (int part = 0; part < 2; ++part)
        rows.deltas.push_back({part, {0.0f, 0.0f, -0.5f * kKeyDelta}, {0.0f, 0.0f, kKeyDelta}});
    Engine::BlendShape unused{"Tail", {}};
    Engine::BlendShape columns{"Columns", {{1, {kKeyDelta, 0.0f, 0.0f}, glm::vec3(0.0f)}}};
    return Engine::Mesh::Composite("AeroplaneBody", std::move(parts), {rows, unused, columns});
}

// The lid closes the cabin beyond its last row: shape 0 follows the rows, shape 1 widens with columns.
std::shared_ptr<const Engine::Mesh> LidMesh() {
    const float width = kRightWallX - kLeftWallX + kWallThickness;
    std::vector<MeshPart> parts{{PrimitiveType::Cube,
                                 {0.5f * (kLeftWallX + kRightWallX), kWallHeight * 0.5f, kLidZ},
                                 kNoTurn,
                                 {width, kWallHeight, kWallThickness}}};
    Engine::BlendShape rows{"Rows", {{0, {0.0f, 0.0f, -kKeyDelta}, glm::vec3(0.0f)}}};
    Engine::BlendShape columns{"Columns", {{0, {0.5f * kKeyDelta, 0.0f, 0.0f}, {kKeyDelta, 0.0f, 0.0f}}}};
    return Engine::Mesh::Composite("AeroplaneLid", std::move(parts), {rows, columns});
}

template <class KeyHandler> void BuildPlane(const std::string& name, Color color, bool active) {
    GameObject* plane = Make(name);
    auto material = Engine::Material::Create(name, color);
    GameObject* body = Make("Body", plane);
    auto* bodyRenderer = body->AddComponent<Engine::SkinnedMeshRenderer>(BodyMesh(), material);
    GameObject* lid = Make("Lid", plane);
    auto* lidRenderer = lid->AddComponent<Engine::SkinnedMeshRenderer>(LidMesh(), material);
    auto* keys = plane->AddComponent<KeyHandler>();
    keys->render = bodyRenderer;
    keys->lidRender = lidRenderer;
    plane->SetActive(active);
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
    auto* hold = mainObject->AddComponent<KvClickToHold>();
    hold->layersToHit = Engine::LayerMask::Bit(GameplayTemplates::SeatBlockLayer);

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

    // Scenery fitted to the grid size.
    BuildPlane<PlaneKeyHandler>("Normal Plane", kNormalPlane, true);
    BuildPlane<PartyPlaneKeyHandler>("Party Plane", kPartyPlane, false);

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

    // Level flow last: it builds the level when it starts, after every listener above is subscribed
    // and the queue has its tiles.
    Make("Level Handler")->AddComponent<LevelHandler>();
}
