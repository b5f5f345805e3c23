// The placement prototype's scene. Tuning values first, then the objects in a fixed order.
#include "demos/PlacementDemo.h"

#include "demos/DemoStage.h"
#include "game/scripts/prototypes/InputManager.h"
#include "game/scripts/prototypes/PlacementSystem.h"
#include "game/scripts/prototypes/TweenDebugger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/GridLayout.h"

#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;

constexpr Color kFloor{0.93f, 0.87f, 0.78f};
constexpr Color kCursor{0.91f, 0.24f, 0.24f};
constexpr Color kMarker{0.22f, 0.74f, 0.34f, 0.6f};
// The plane primitive is 10 x 10 units and the checker texture has 8 squares across, so this tiling
// draws one square per grid cell.
constexpr float kFloorSize = 10.0f;
constexpr float kCheckerTiling = kFloorSize / 8.0f;
constexpr float kCursorSize = 0.35f;
// The marker stands on a cell's corner, so its square is drawn half a cell in.
constexpr glm::vec3 kSquareAt{0.5f, 0.01f, 0.5f};
constexpr glm::vec3 kSquareScale{0.96f, 0.02f, 0.96f};
constexpr DemoStage::View kView{{0.0f, 0.0f, 0.6f}, 60.0f, 0.0f, 9.2f};

} // namespace

void PlacementDemo::Build() {
    Engine::LayerMask::SetLayerName(PlacementLayer, std::string(PlacementLayerName));
    Engine::Camera* camera = DemoStage::MainCamera(kView);

    // The floor's top is the plane y = 0, where the grid's cells lie.
    GameObject* floor = GameObject::Create("PlacementFloor");
    floor->SetLayer(PlacementLayer);
    auto floorMaterial = Engine::Material::Create("PlacementFloor", kFloor);
    floorMaterial->SetMainTexture("Checker");
    floorMaterial->SetMainTextureScale({kCheckerTiling, kCheckerTiling});
    floor->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Plane), floorMaterial);
    auto* floorBox = floor->AddComponent<Engine::BoxCollider>();
    floorBox->SetSize({kFloorSize, 0.1f, kFloorSize});
    floorBox->SetCenter({0.0f, -0.05f, 0.0f});

    auto* grid = GameObject::Create("Grid")->AddComponent<Engine::GridLayout>();
    GameObject* cursor = GameObject::Create("MouseCursor");
    DemoStage::Shape("Ball", *cursor, PrimitiveType::Sphere, {0.0f, kCursorSize / 2, 0.0f},
                     glm::vec3(kCursorSize), kCursor);
    GameObject* indicator = GameObject::Create("CellIndicator");
    DemoStage::Shape("Square", *indicator, PrimitiveType::Cube, kSquareAt, kSquareScale, kMarker);

    auto* input = GameObject::Create("InputManager")->AddComponent<InputManager>();
    input->sceneCamera = camera;
    input->placementLayermask = Engine::LayerMask::Bit(PlacementLayer);

    auto* placement = GameObject::Create("PlacementSystem")->AddComponent<PlacementSystem>();
    placement->mouseCursor = cursor;
    placement->cellIndicator = indicator;
    placement->inputManager = input;
    placement->grid = grid;

    GameObject::Create("TweenDebugger")->AddComponent<TweenDebugger>();

    DemoStage::Caption("Placement prototype",
                       "Move the pointer over the floor: the ball follows it and the green square marks its "
                       "cell. Off the floor both stay put. The log counts the playing tweens every frame.");
}
