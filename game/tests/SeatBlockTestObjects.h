// Builders shared by the seat-block tests: the bus spy, and blocks made the way the templates make them:
// a pickable collider tagged for the press-hold input with the selection trigger, the collision marker
// the neighbours' sensors look for, and four side sensors that skip the block itself.
#pragma once

#include "game/tests/CabinTestObjects.h"

#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatCollisionTrigger.h"
#include "game/scripts/seats/SeatSelectionTrigger.h"
#include "toolkit/tests/RecordSpy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaySensor.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace CabinTest {

using KvTest::RecordSpy;

inline Engine::RaySensor* AddSensor(Engine::GameObject& root, glm::vec3 centre, glm::vec3 direction) {
    Engine::GameObject* object = Engine::GameObject::Create("Sensor", true, &root.GetTransform());
    object->GetTransform().SetLocalPosition(centre);
    auto* sensor = object->AddComponent<Engine::RaySensor>();
    sensor->direction = direction;
    sensor->length = 5.0f;
    sensor->ignoreList.emplace_back(&root);
    object->SetActive(false);
    return sensor;
}

// Fills a block root the way a seat-block template does. Rows run toward -z from the anchor's corner.
inline GridObject* BuildDraggableBlock(Engine::GameObject& root, std::shared_ptr<GridObjectDataSo> asset) {
    const glm::ivec2 size = asset->ObjectSize();
    GridObject* block = BuildBlock(root, std::move(asset));
    const glm::vec3 centre(0.5f * static_cast<float>(size.y), 0.5f, 1.0f - 0.5f * static_cast<float>(size.x));

    Engine::GameObject* pick = Engine::GameObject::Create("Pick", true, &root.GetTransform());
    pick->SetTag("Draggable");
    pick->GetTransform().SetLocalPosition(centre);
    pick->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
    auto* box = pick->AddComponent<Engine::BoxCollider>();
    box->SetSize({0.9f * static_cast<float>(size.y), 1.0f, 0.9f * static_cast<float>(size.x)});
    pick->AddComponent<SeatCollisionTrigger>()->SetGridObject(block);
    auto* trigger = pick->AddComponent<SeatSelectionTrigger>();
    trigger->gridObject = block;

    block->leftSensor = AddSensor(root, centre, {-1, 0, 0});
    block->rightSensor = AddSensor(root, centre, {1, 0, 0});
    block->frontSensor = AddSensor(root, centre, {0, 0, 1});
    block->backSensor = AddSensor(root, centre, {0, 0, -1});
    return block;
}

// A block standing on a cell and registered there.
inline GridObject* PlaceBlock(glm::ivec3 cell, glm::ivec2 size, Colors color = Colors::Blue) {
    Engine::GameObject* root = Engine::GameObject::Create("Block");
    GridObject* block = BuildDraggableBlock(*root, BlockAsset(1, color, size));
    root->GetTransform().SetPosition(GridManager::CellToWorldPosition(cell));
    block->SetGridPosition(cell);
    return block;
}

inline SeatSelectionTrigger* TriggerOf(const GridObject& block) {
    return block.GetGameObject().GetComponentInChildren<SeatSelectionTrigger>();
}

} // namespace CabinTest
