// The gameplay templates. Tuning values first, then one builder per kind of object.
#include "game/scenes/GameplayTemplates.h"

#include "game/scenes/PassengerTint.h"
#include "game/scenes/SeatLockMark.h"
#include "game/scripts/boosters/JumpPowerUpHandler.h"
#include "game/scripts/dressing/EmojiesHandler.h"
#include "game/scripts/level_data/GridObjectDataSo.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerAnimationStates.h"
#include "game/scripts/passengers/GridPassengerAnimatorController.h"
#include "game/scripts/passengers/RandomIdleBehaviour.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/MaterialAssigner.h"
#include "game/scripts/seats/SeatCollisionTrigger.h"
#include "game/scripts/seats/SeatSelectionTrigger.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "game/scripts/seats/SelectionCellBlockerCheck.h"
#include "toolkit/shared/collision/KvColliderHandler.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/selection/KvSelectionHaptics.h"
#include "toolkit/shared/selection/KvSelectionOutliner.h"
#include "toolkit/shared/selection/KvSelectionScale.h"
#include "toolkit/shared/selection/SelectionOffset.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaySensor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/util/EnumNames.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshPart;
using Engine::PrimitiveType;

// Template tuning.
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);
// A seat block is a low frame carrying one cushion, backrest and pair of armrests per seat; the seats
// of a double block share their frame and middle armrest, so they read as one piece. The model stops
// short of the block's cells on every side, so neighbouring blocks show the floor between them.
constexpr float kSeatHeight = 0.3f; // the cushion's top, where a passenger sits
constexpr float kBlockInset = 0.09f;
constexpr float kFrameHeight = 0.12f;
constexpr float kCushionDepth = 0.6f;
constexpr float kBackHeight = 0.62f;
constexpr float kBackThickness = 0.14f;
constexpr float kArmWidth = 0.1f;
constexpr float kArmHeight = 0.42f;
// Shades of the block's colour: the frame and armrests darker, the backrest a little, the cushion full.
constexpr Color kFrameShade{0.55f, 0.55f, 0.55f};
constexpr Color kArmShade{0.68f, 0.68f, 0.68f};
constexpr Color kBackShade{0.84f, 0.84f, 0.84f};
constexpr Color kLockedSeat{0.55f, 0.56f, 0.60f};
// Fixed blocks carry a lock plate on their front, facing the camera.
constexpr float kLockMarkSide = 0.44f;
constexpr float kCameraTilt = 50.0f;
constexpr Color kOutline{1.0f, 1.0f, 1.0f};
constexpr float kOutlineWidth = 4.0f;
// A held block lifts this far while dragged.
constexpr glm::vec3 kLift{0.0f, 0.35f, 0.0f};
// The pickable box is a little smaller than the footprint, so a press on a cell border picks nothing.
constexpr float kPickShrink = 0.9f;
// Side sensors look this far; a neighbour further away cannot be reached in one drag step anyway.
constexpr float kSensorLength = 20.0f;
// A seat's trigger is small, so a passenger walking past on a neighbouring cell never enters it.
constexpr glm::vec3 kSeatTriggerSize{0.5f, 1.0f, 0.5f};
constexpr float kSeatJumpPower = 2.0f;
constexpr float kSeatJumpDuration = 0.35f;
constexpr float kPassengerRadius = 0.2f;
constexpr float kPassengerHeight = 1.0f;
constexpr Color kHiddenPassenger{0.25f, 0.25f, 0.28f};
constexpr Color kEye{0.08f, 0.08f, 0.1f};
constexpr Color kDiscoBall{0.80f, 0.82f, 0.92f};
constexpr Color kDiscoTile{0.55f, 0.60f, 0.78f};
constexpr Color kDiscoShine{1.0f, 1.0f, 1.0f};
constexpr Color kSpeaker{0.18f, 0.18f, 0.22f};
constexpr Color kSpeakerCone{0.42f, 0.42f, 0.48f};
constexpr Color kSpeakerCentre{0.75f, 0.75f, 0.80f};
// Emote bubbles float over the passenger's head: a face drawn on a card that turns toward the camera,
// in warm white and charcoal, colours no passenger wears.
constexpr glm::vec3 kBubbleAt{0.0f, 1.45f, 0.0f};
constexpr float kBubbleSize = 0.62f;
constexpr float kEmoteDuration = 2.0f;
// The jump booster's glow: a bright slab just above the floor, a little wider than the block.
constexpr float kGlowHeight = 0.03f;
constexpr float kGlowMargin = 0.08f;
constexpr Color kGlow{1.0f, 0.95f, 0.55f};

constexpr std::array kSeatColors{Colors::Blue,   Colors::Green, Colors::Yellow, Colors::Red,
                                 Colors::Purple, Colors::Pink,  Colors::Orange};

// The block's model in its root's space: seat i's middle at (i + 0.5, 0, 0.5), its back toward +z.
std::shared_ptr<const Engine::Mesh> SeatBlockMesh(int seats) {
    const float width = static_cast<float>(seats) - 2.0f * kBlockInset;
    const float depth = 1.0f - 2.0f * kBlockInset;
    const float middle = 0.5f * static_cast<float>(seats);
    std::vector<MeshPart> parts{{PrimitiveType::Cube,
                                 {middle, 0.5f * kFrameHeight, 0.5f},
                                 kNoTurn,
                                 {width, kFrameHeight, depth},
                                 kFrameShade}};
    const float backZ = 0.5f + 0.5f * depth - 0.5f * kBackThickness;
    const float cushionWidth = 1.0f - 2.0f * kBlockInset - kArmWidth;
    const float cushionZ = backZ - 0.5f * kBackThickness - 0.5f * kCushionDepth;
    for (int i = 0; i < seats; ++i) {
        const float x = static_cast<float>(i) + 0.5f;
        parts.push_back({PrimitiveType::Cube,
                         {x, 0.5f * (kFrameHeight + kSeatHeight), cushionZ},
                         kNoTurn,
                         {cushionWidth, kSeatHeight - kFrameHeight, kCushionDepth}});
        parts.push_back({PrimitiveType::Cube,
                         {x, 0.5f * (kFrameHeight + kBackHeight), backZ},
                         kNoTurn,
                         {cushionWidth + kArmWidth, kBackHeight - kFrameHeight, kBackThickness},
                         kBackShade});
    }
    // One armrest at each end and one shared between neighbouring seats.
    for (int i = 0; i <= seats; ++i) {
        const float x = std::clamp(static_cast<float>(i), kBlockInset + 0.5f * kArmWidth,
                                   static_cast<float>(seats) - kBlockInset - 0.5f * kArmWidth);
        parts.push_back({PrimitiveType::Cube,
                         {x, 0.5f * (kFrameHeight + kArmHeight), cushionZ},
                         kNoTurn,
                         {kArmWidth, kArmHeight - kFrameHeight, kCushionDepth},
                         kArmShade});
    }
    return Engine::Mesh::Composite(seats == 2 ? "DoubleSeat" : "SingleSeat", std::move(parts));
}

// A square card facing the camera (which looks along +z, pitched down), carrying a picture.
std::shared_ptr<const Engine::Mesh> CardMesh(const std::string& name, float side) {
    return Engine::Mesh::Composite(
        name, {{PrimitiveType::Quad, glm::vec3(0.0f),
                glm::quat(glm::vec3(glm::radians(kCameraTilt), 0.0f, 0.0f)), glm::vec3(side)}});
}

// Faces +z, the way a walking passenger looks.
std::shared_ptr<const Engine::Mesh> PassengerMesh() {
    return Engine::Mesh::Composite(
        "Passenger", {{PrimitiveType::Capsule, {0, 0.5f, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}},
                      {PrimitiveType::Sphere, {-0.1f, 0.8f, 0.22f}, kNoTurn, {0.09f, 0.09f, 0.09f}, kEye},
                      {PrimitiveType::Sphere, {0.1f, 0.8f, 0.22f}, kNoTurn, {0.09f, 0.09f, 0.09f}, kEye}});
}

// A mirror ball on a short stand: a pale sphere with rows of tiles and a few bright facets.
std::shared_ptr<const Engine::Mesh> DiscoBallMesh() {
    std::vector<MeshPart> parts{
        {PrimitiveType::Cylinder, {0, 0.06f, 0}, kNoTurn, {0.5f, 0.06f, 0.5f}, Color{0.3f, 0.3f, 0.36f}},
        {PrimitiveType::Cylinder, {0, 0.18f, 0}, kNoTurn, {0.08f, 0.1f, 0.08f}, Color{0.3f, 0.3f, 0.36f}},
        {PrimitiveType::Sphere, {0, 0.55f, 0}, kNoTurn, {0.66f, 0.66f, 0.66f}}};
    constexpr int kRows = 4, kTiles = 8;
    for (int r = 0; r < kRows; ++r) {
        const float lat = glm::radians(-45.0f + 30.0f * static_cast<float>(r));
        for (int t = 0; t < kTiles; ++t) {
            const float lon = glm::radians((360.0f / kTiles) * (static_cast<float>(t) + 0.5f * (r % 2)));
            const glm::vec3 n(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon));
            const bool shine = (r + t) % 5 == 0;
            parts.push_back({PrimitiveType::Cube,
                             glm::vec3(0, 0.55f, 0) + n * 0.32f,
                             glm::quatLookAtLH(n, glm::vec3(0, 1, 0)),
                             {0.11f, 0.09f, 0.03f},
                             shine ? kDiscoShine : kDiscoTile});
        }
    }
    return Engine::Mesh::Composite("DiscoBall", std::move(parts));
}

// A cabinet with a large and a small cone on its face (toward the camera) and a pale edge.
std::shared_ptr<const Engine::Mesh> SpeakerMesh() {
    const glm::quat facing(glm::vec3(glm::radians(90.0f), 0.0f, 0.0f));
    return Engine::Mesh::Composite(
        "Speaker",
        {{PrimitiveType::Cube, {0, 0.45f, 0}, kNoTurn, {0.72f, 0.9f, 0.6f}},
         {PrimitiveType::Cube, {0, 0.91f, 0}, kNoTurn, {0.74f, 0.04f, 0.62f}, kSpeakerCentre},
         {PrimitiveType::Cylinder, {0, 0.34f, -0.3f}, facing, {0.5f, 0.03f, 0.5f}, kSpeakerCone},
         {PrimitiveType::Cylinder, {0, 0.34f, -0.32f}, facing, {0.16f, 0.03f, 0.16f}, kSpeakerCentre},
         {PrimitiveType::Cylinder, {0, 0.74f, -0.3f}, facing, {0.22f, 0.03f, 0.22f}, kSpeakerCone},
         {PrimitiveType::Cylinder, {0, 0.74f, -0.32f}, facing, {0.07f, 0.03f, 0.07f}, kSpeakerCentre}});
}

GameObject* Child(const std::string& name, GameObject& parent, glm::vec3 localPosition = glm::vec3(0.0f)) {
    GameObject* go = GameObject::Create(name, true, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(localPosition);
    return go;
}

// Hidden until the emote timer picks this passenger.
GameObject* Bubble(GameObject& root, const std::string& name, const std::string& picture) {
    GameObject* bubble = Child(name, root, kBubbleAt);
    bubble->AddComponent<Engine::MeshRenderer>(CardMesh(name, kBubbleSize),
                                               GameplayTemplates::PictureMaterial(name, picture));
    bubble->SetActive(false);
    return bubble;
}

// The block record a template carries: its asset file, or, when that does not load (the loader has
// logged why), a record made from the template's own kind so the block still works.
std::shared_ptr<GridObjectDataSo> BlockRecord(const std::string& path, const std::string& templateName,
                                              int id, Colors color, glm::ivec2 size, SeatTypes type) {
    if (auto asset = Engine::Assets::Load<GridObjectDataSo>(path))
        return asset;
    Engine::Log::Error("Template '" + templateName + "': its block record '" + path +
                       "' did not load; using a built-in record");
    auto asset = std::make_shared<GridObjectDataSo>();
    asset->gridObjectData.Id = id;
    asset->gridObjectData.color = color;
    asset->gridObjectData.Size = size;
    asset->gridObjectData.ObjectPrefab = templateName;
    asset->SetSeatType(type);
    return asset;
}

// The collider other blocks' sensors clamp against, marked with the block it belongs to.
GameObject* CollisionBox(GameObject& root, GridObject& block, glm::ivec2 size, const std::string& tag) {
    const glm::vec3 centre(0.5f * static_cast<float>(size.y), 0.5f, 1.0f - 0.5f * static_cast<float>(size.x));
    GameObject* pick = Child("Pick", root, centre);
    pick->SetLayer(GameplayTemplates::SeatBlockLayer);
    if (!tag.empty())
        pick->SetTag(tag);
    auto* renderer = pick->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Cube));
    auto* box = pick->AddComponent<Engine::BoxCollider>();
    box->SetSize({kPickShrink * static_cast<float>(size.y), 1.0f, kPickShrink * static_cast<float>(size.x)});
    auto* marker = pick->AddComponent<SeatCollisionTrigger>();
    marker->SetGridObject(&block);
    marker->seatRenderer = renderer;
    marker->enableRenderer = false;
    return pick;
}

Engine::RaySensor* Sensor(GameObject& root, const std::string& name, glm::vec3 centre, glm::vec3 direction) {
    GameObject* object = Child(name, root, centre);
    auto* sensor = object->AddComponent<Engine::RaySensor>();
    sensor->direction = direction;
    sensor->length = kSensorLength;
    sensor->layerMask = Engine::LayerMask::Bit(GameplayTemplates::SeatBlockLayer);
    sensor->triggerInteraction = Engine::QueryTriggerInteraction::Ignore;
    sensor->ignoreList.emplace_back(&root);
    // The block switches its sensors on only while it is held.
    object->SetActive(false);
    return sensor;
}

// The jump booster's side of a block: the tap lands on the pickable collider, which the tap input picks
// by the same tag as the press-hold input, and the glow lies under the block until the booster lights it.
void AddJumpTarget(GameObject& root, GridObject& block, GameObject& pick, glm::ivec2 footprint) {
    const glm::vec2 size(static_cast<float>(footprint.y), static_cast<float>(footprint.x));
    GameObject* glow = Child("Cell Glow", root, {0.5f * size.x, 0.5f * kGlowHeight, 1.0f - 0.5f * size.y});
    glow->GetTransform().SetLocalScale({size.x + kGlowMargin, kGlowHeight, size.y + kGlowMargin});
    glow->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Cube),
                                             Engine::Material::Create("CellGlow", kGlow));
    glow->SetActive(false);
    auto* handler = pick.AddComponent<JumpPowerUpHandler>();
    handler->gridObject = &block;
    handler->cellGlowHolder = glow;
}

struct SeatLook {
    std::shared_ptr<Engine::Material> seat;
    std::shared_ptr<Engine::Material> locked;
    std::shared_ptr<Engine::Material> lockMark;
};

void BuildSeatBlock(GameObject& root, const std::string& templateName, Colors color, SeatTypes type,
                    const SeatLook& look) {
    const int seatCount = type == SeatTypes::DoubleSeat ? 2 : 1;
    const glm::ivec2 size(1, seatCount);
    auto record = BlockRecord(std::string(GameplayTemplates::SeatBlockAssetFolder) + templateName,
                              templateName, 0, color, size, type);

    auto* block = root.AddComponent<GridObject>();
    block->gridObjectData = record;
    block->nonInteractableMaterial = look.locked;

    // The model lifts and outlines while held; seats, sensors and colliders stay on the cells.
    GameObject* model = Child("Model", root);
    auto* outline = model->AddComponent<Engine::Outline>(kOutline, kOutlineWidth);
    outline->SetEnabled(false);
    auto* assigner = root.AddComponent<MaterialAssigner>();
    GameObject* seatModel = Child("Seats Model", *model);
    assigner->renders.emplace_back(
        seatModel->AddComponent<Engine::MeshRenderer>(SeatBlockMesh(record->ObjectSize().y), look.seat));
    block->materialAssigner = assigner;
    // The lock plate on the block's front, shown when the level fixes the block in place.
    GameObject* lockMark = Child(
        "Lock Mark", *model,
        {0.5f * static_cast<float>(record->ObjectSize().y), 0.5f * kFrameHeight + 0.1f, kBlockInset - 0.02f});
    lockMark->AddComponent<Engine::MeshRenderer>(CardMesh("Lock Mark", kLockMarkSide), look.lockMark);
    lockMark->SetActive(false);
    auto* fixedLook = root.AddComponent<SeatLockMark>();
    fixedLook->block = block;
    fixedLook->mark = lockMark;

    for (int i = 0; i < record->ObjectSize().y; ++i) {
        GameObject* seatObject =
            Child("Seat " + std::to_string(i + 1), root, {static_cast<float>(i) + 0.5f, 0.5f, 0.5f});
        auto* seatBox = seatObject->AddComponent<Engine::BoxCollider>();
        seatBox->SetIsTrigger(true);
        seatBox->SetSize(kSeatTriggerSize);
        auto* handler = seatObject->AddComponent<KvColliderHandler>();
        handler->collider = seatBox;
        // Seated passengers face the open side of the seat (-z), away from its back.
        GameObject* sitting = Child("Sitting Point", *seatObject, {0.0f, kSeatHeight - 0.5f, 0.0f});
        sitting->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        auto* seat = seatObject->AddComponent<SeatTrigger>();
        seat->positionOffset = {i, 0, 0};
        seat->sittingTransform = sitting;
        seat->colliderHandler = handler;
        seat->jumpPower = kSeatJumpPower;
        seat->jumpDuration = kSeatJumpDuration;
        block->seats.emplace_back(seat);
    }

    GameObject* pick = CollisionBox(root, *block, record->ObjectSize(), "Draggable");
    auto* trigger = pick->AddComponent<SeatSelectionTrigger>();
    trigger->gridObject = block;
    trigger->seatRenderer = pick->GetComponent<Engine::MeshRenderer>();

    const glm::ivec2 footprint = record->ObjectSize();
    const glm::vec3 centre(0.5f * static_cast<float>(footprint.y), 0.5f,
                           1.0f - 0.5f * static_cast<float>(footprint.x));
    block->leftSensor = Sensor(root, "Left Sensor", centre, {-1, 0, 0});
    block->rightSensor = Sensor(root, "Right Sensor", centre, {1, 0, 0});
    block->frontSensor = Sensor(root, "Front Sensor", centre, {0, 0, 1});
    block->backSensor = Sensor(root, "Back Sensor", centre, {0, 0, -1});

    // Selection effects, in the selectable's own order: lift, outline, haptics, then the cursor's
    // blocker check. The haptics play through the game manager, so the settings' switch governs them.
    auto* offset = root.AddComponent<SelectionOffset>();
    offset->modelHolder = model;
    offset->selectionOffset = kLift;
    auto* outliner = root.AddComponent<KvSelectionOutliner>();
    outliner->outlinable = outline;
    auto* haptics = root.AddComponent<KvSelectionHaptics>();
    auto* blocker = root.AddComponent<SelectionCellBlockerCheck>();
    blocker->gridObject = block;
    auto* selectable = root.AddComponent<KvSelectableObject>();
    selectable->selectionOffset = offset;
    selectable->selectionOutliner = outliner;
    selectable->selectionHaptics = haptics;
    selectable->selectionCellBlocker = blocker;
    block->selectableObject = selectable;
    // The jump booster's pulse: the block's own scale effect, apart from the drag's selection.
    auto* pulse = root.AddComponent<KvSelectionScale>();
    pulse->targetObj = model;
    AddJumpTarget(root, *block, *pick, footprint);
}

void BuildObstacle(GameObject& root, const std::string& templateName, const std::string& recordName,
                   std::shared_ptr<const Engine::Mesh> mesh, Color color) {
    auto record = BlockRecord(std::string(GameplayTemplates::ObstacleBlockAssetFolder) + recordName,
                              templateName, 0, Colors::NoColor, {1, 1}, SeatTypes::SingleSeat);
    auto* block = root.AddComponent<GridObject>();
    block->gridObjectData = record;
    const glm::ivec2 size = record->ObjectSize();
    GameObject* model = Child(
        "Model", root, {0.5f * static_cast<float>(size.y), 0.0f, 1.0f - 0.5f * static_cast<float>(size.x)});
    model->AddComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material::Create(recordName, color));
    // Not tagged for the press-hold input: obstacles are never picked up.
    CollisionBox(root, *block, size, {});
}

std::shared_ptr<Engine::AnimatorController> PassengerAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>("Passenger");
    controller->AddInteger("AnimationState");
    controller->AddInteger("AnimationId");
    controller->AddState("Idle").AddBehaviour<RandomIdleBehaviour>();
    controller->AddState("Jump");
    controller->AddState("Move");
    controller->AddState("Sit");
    const std::array<std::pair<const char*, GridPassengerAnimationStates>, 4> states{
        {{"Idle", GridPassengerAnimationStates::Idle},
         {"Jump", GridPassengerAnimationStates::Jump},
         {"Move", GridPassengerAnimationStates::Move},
         {"Sit", GridPassengerAnimationStates::Sit}}};
    for (const auto& [name, state] : states)
        controller->AddAnyStateTransition(
            name, {Engine::AnimatorCondition::Equals("AnimationState", static_cast<int>(state))});
    return controller;
}

void BuildPassenger(GameObject& root, const std::shared_ptr<const Engine::AnimatorController>& animator,
                    const std::shared_ptr<Engine::Material>& hidden) {
    root.SetTag(std::string(SeatTrigger::PassengerTag));
    root.SetLayer(GameplayTemplates::PassengerLayer);
    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(kPassengerRadius);
    capsule->SetHeight(kPassengerHeight);
    capsule->SetCenter({0.0f, 0.5f * kPassengerHeight, 0.0f});
    // Moved by tweens only: the body exists so that seat triggers notice the passenger.
    auto* body = root.AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    GameObject* model = Child("Model", root);
    auto visible = Engine::Material::Create("Passenger", Color::White());
    auto* renderer = model->AddComponent<Engine::MeshRenderer>(PassengerMesh(), visible);
    auto* assigner = root.AddComponent<MaterialAssigner>();
    assigner->renders.emplace_back(renderer);

    auto* anim = model->AddComponent<Engine::Animator>(animator);
    auto* animatorController = root.AddComponent<GridPassengerAnimatorController>();
    animatorController->SetAnimator(anim);

    auto* passenger = root.AddComponent<GridPassenger>();
    passenger->animatorController = animatorController;
    passenger->materialAssigner = assigner;
    passenger->visibleMaterial = visible;
    passenger->invisibleMaterial = hidden;
    root.AddComponent<PassengerTint>();

    // Bubbles hang off the root, not the model, so the passenger's colour never reaches them.
    auto* emotes = root.AddComponent<EmojiesHandler>();
    emotes->angry = Bubble(root, "Angry", "emote_angry");
    emotes->sad = Bubble(root, "Sad", "emote_sad");
    emotes->astonished = Bubble(root, "Astonished", "emote_astonished");
    emotes->duration = kEmoteDuration;
    emotes->passenger = passenger;
}

} // namespace

std::string GameplayTemplates::SeatBlockTemplateName(SeatTypes type, Colors color) {
    return std::string(type == SeatTypes::DoubleSeat ? "DoubleSeat_" : "SingleSeat_") +
           std::string(Engine::EnumName(color));
}

Engine::Color GameplayTemplates::Tint(Colors color) {
    switch (color) {
    case Colors::Blue:
        return {0.20f, 0.45f, 0.92f};
    case Colors::Green:
        return {0.36f, 0.84f, 0.36f};
    case Colors::Yellow:
        return {0.98f, 0.80f, 0.14f};
    case Colors::Red:
        return {0.80f, 0.14f, 0.16f};
    case Colors::Purple:
        return {0.58f, 0.33f, 0.85f};
    case Colors::Pink:
        return {0.96f, 0.50f, 0.74f};
    case Colors::Orange:
        return {0.97f, 0.55f, 0.16f};
    case Colors::NoColor:
        break;
    }
    return {0.7f, 0.7f, 0.7f};
}

std::shared_ptr<Engine::Material> GameplayTemplates::PictureMaterial(const std::string& name,
                                                                     const std::string& picture) {
    auto material = Engine::Material::Create(name, Color::White());
    material->SetMainTexture(picture);
    // Pictures are stored top row first; the card's texture coordinates start at its bottom.
    material->SetMainTextureScale({1.0f, -1.0f});
    material->SetMainTextureOffset({0.0f, 1.0f});
    // Lit a little from within, so the picture keeps its colours under the cabin's light.
    material->EnableKeyword("_EMISSION");
    material->SetColor(Engine::Material::EmissionColorId(), Color{0.35f, 0.35f, 0.35f});
    return material;
}

void GameplayTemplates::Register() {
    Engine::LayerMask::SetLayerName(SeatBlockLayer, std::string(SeatBlockLayerName));
    Engine::LayerMask::SetLayerName(PassengerLayer, std::string(PassengerLayerName));

    const auto locked = Engine::Material::Create("SeatLocked", kLockedSeat);
    const auto lockMark = GameplayTemplates::PictureMaterial("SeatLockMark", "lock");
    for (Colors color : kSeatColors) {
        const SeatLook look{
            Engine::Material::Create("Seat_" + std::string(Engine::EnumName(color)), Tint(color)), locked,
            lockMark};
        for (SeatTypes type : {SeatTypes::SingleSeat, SeatTypes::DoubleSeat}) {
            const std::string name = SeatBlockTemplateName(type, color);
            Engine::Templates::Register(name, [name, color, type, look](GameObject& root) {
                BuildSeatBlock(root, name, color, type, look);
            });
        }
    }

    Engine::Templates::Register(std::string(DiscoBallTemplate), [](GameObject& root) {
        BuildObstacle(root, std::string(DiscoBallTemplate), "DiscoBall", DiscoBallMesh(), kDiscoBall);
    });
    Engine::Templates::Register(std::string(SpeakerTemplate), [](GameObject& root) {
        BuildObstacle(root, std::string(SpeakerTemplate), "Speaker", SpeakerMesh(), kSpeaker);
    });

    const auto animator = PassengerAnimator();
    const auto hidden = Engine::Material::Create("PassengerHidden", kHiddenPassenger);
    Engine::Templates::Register(std::string(PassengerTemplate), [animator, hidden](GameObject& root) {
        BuildPassenger(root, animator, hidden);
    });
}
