// The queue prototype's scene. Tuning values first, then the objects in a fixed order.
#include "demos/PassengerQueueDemo.h"

#include "demos/DemoStage.h"
#include "demos/MoveQueueOnSpace.h"
#include "demos/RespawnQueueOnR.h"
#include "game/passenger_components/scripts/PassengerData.h"
#include "game/passenger_components/scripts/PassengerMove.h"
#include "game/passenger_components/scripts/PassengerQueue.h"
#include "game/passenger_components/scripts/SpawnPassenger.h"
#include "game/scenes/GameplayTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Assets.h"
#include "engine/render/Material.h"

#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;

constexpr Color kFloor{0.93f, 0.87f, 0.78f};
constexpr Color kTile{0.36f, 0.40f, 0.55f};
constexpr Color kExit{0.22f, 0.74f, 0.34f};
constexpr Color kHidden{0.25f, 0.25f, 0.28f};
constexpr int kTiles = 5;
// The line runs along +z from its front tile, everyone facing the exit tile ahead of it.
constexpr float kTileSpacing = 1.1f;
// Farther from the front tile at z = 0 than one tile is from the next (1.8 against 1.1), which
// sets the exit apart from the line.
constexpr glm::vec3 kExitTile{0.0f, 0.0f, -1.8f};
// A half turn about the vertical makes forward point along -z, towards the exit tile.
constexpr float kFacing = 180.0f;
constexpr glm::vec3 kTileScale{0.8f, 0.04f, 0.8f};
// The tiles reach from y = -0.04 to 0, so the floor lies 0.01 below their undersides and never
// shares a surface with them.
constexpr glm::vec3 kFloorAt{0.0f, -0.05f, 1.5f};
constexpr float kMoveDuration = 0.5f;
constexpr DemoStage::View kView{{0.0f, 0.5f, 1.6f}, 35.0f, -35.0f, 4.6f};

// A flat slab whose top is the spot a passenger stands on.
GameObject* Slab(const std::string& name, glm::vec3 at, Color color) {
    // The slab's root carries only the spot and the facing. The flattened cube is a child, so
    // passengers can take over the root's rotation without its scale.
    GameObject* slab = GameObject::Create(name);
    slab->GetTransform().SetPosition(at);
    slab->GetTransform().SetEulerAngles({0.0f, kFacing, 0.0f});
    // Lowered by half its thickness, 0.02, which brings the top to y = 0, level with the root.
    DemoStage::Shape(name + "Model", *slab, PrimitiveType::Cube, {0.0f, -kTileScale.y / 2, 0.0f}, kTileScale,
                     color);
    return slab;
}

} // namespace

void PassengerQueueDemo::Build() {
    // Has to come first: the loop below instantiates passengers by template name.
    GameplayTemplates::Register();
    DemoStage::MainCamera(kView);

    GameObject* floor = GameObject::Create("Floor");
    DemoStage::Shape("QueueFloor", *floor, PrimitiveType::Plane, kFloorAt, glm::vec3(1.0f), kFloor);

    GameObject* queueObject = GameObject::Create("PassengerQueue");
    auto* queue = queueObject->AddComponent<PassengerComponents::PassengerQueue>();
    queue->moveDuration = kMoveDuration;
    queue->passengerData = Engine::Assets::Load<PassengerComponents::PassengerData>(PassengerDataAsset);
    // The first entry is the grey for a passenger with no colour. The other four take their tints
    // from GameplayTemplates, so the line matches the game's passengers.
    queue->passengerMaterial = {
        Engine::Material::Create("Passenger_None", kHidden),
        Engine::Material::Create("Passenger_Blue", GameplayTemplates::Tint(Colors::Blue)),
        Engine::Material::Create("Passenger_Green", GameplayTemplates::Tint(Colors::Green)),
        Engine::Material::Create("Passenger_Red", GameplayTemplates::Tint(Colors::Red)),
        Engine::Material::Create("Passenger_Yellow", GameplayTemplates::Tint(Colors::Yellow))};
    queue->defaultTile = Slab("ExitTile", kExitTile, kExit);
    // Created before the loop because each pass adds its spawn tile to it.
    auto* respawn = GameObject::Create("Respawn")->AddComponent<RespawnQueueOnR>();
    respawn->queue = queue;
    // Runs front to back, with tiles at z = 0, 1.1, 2.2, 3.3 and 4.4. The order matters:
    // RespawnQueueOnR uses an entry's index in `spawnTiles` as the passenger's place in line and
    // makes place 0 the front.
    for (int k = 0; k < kTiles; ++k) {
        const glm::vec3 spot{0.0f, 0.0f, static_cast<float>(k) * kTileSpacing};
        GameObject* tile = Slab("Tile " + std::to_string(k), spot, kTile);
        queue->passengerTile.emplace_back(tile);
        GameObject* passenger =
            Engine::Instantiate(std::string(GameplayTemplates::PassengerTemplate), spot,
                                tile->GetTransform().Rotation(), &queueObject->GetTransform());
        if (!passenger)
            continue;
        // Out of sight until the queue sets the line up.
        passenger->SetActive(false);
        // RespawnQueueOnR finds this component again through the spawned object and skips a
        // passenger that has none.
        queue->passenger.emplace_back(passenger->AddComponent<PassengerComponents::PassengerMove>());
        // Each tile remembers the passenger it spawned, so R can put the line back.
        auto* spawn = tile->AddComponent<PassengerComponents::SpawnPassenger>();
        // Holds the passenger itself, not the template, so a respawn moves the existing object
        // back and creates nothing.
        spawn->passenger = passenger;
        respawn->spawnTiles.emplace_back(spawn);
    }

    GameObject::Create("Controls")->AddComponent<MoveQueueOnSpace>();
    DemoStage::Caption("Passenger queue prototype",
                       "Space moves the line up: the front passenger steps onto the green tile. R puts "
                       "everyone back on their spawn tiles. The last one is hidden (no colour).");
}
