/*
 * Puts the builders of the merge game's objects into the engine's template registry, so that they
 * can be made by name. Register pairs each name from PieceName or FighterName with a lambda that
 * calls BuildPiece or BuildFighter on the root it is given; the tile has a fixed name. Pieces and
 * tiles share constants and names rather than pointers: a piece searches the layer BuildTile sets,
 * accepts PlayerBase alone and keeps its fighter's template name as text. Powers and plinth
 * colours come from tables whose first entry is level 1.
 */
#include "demos/merge_game/MergeTemplates.h"

#include "demos/DemoStage.h"
#include "demos/merge_game/MergeDemoFighter.h"
#include "toolkit/shared/movement/KvMovableObject.h"
#include "toolkit/shared/search/KvSearchByDistance.h"
#include "toolkit/shared/search/KvSearchableObject.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/selection/KvSelectionMaterial.h"
#include "toolkit/shared/selection/SelectionOffset.h"
#include "toolkit/shared/spawning/KvSpawnableObject.h"
#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvPreviousTile.h"
#include "toolkit/systems/merger_api/KvSearchByBaseFilter.h"
#include "toolkit/systems/merger_api/KvSearchByDataFilter.h"
#include "toolkit/systems/merger_api/KvTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/EnumNames.h"

#include <array>

namespace {

using Engine::PrimitiveType;
using Sports = MergeTemplates::Sports;

// Tuning values.
constexpr std::array<Sports, 3> AllSports{Sports::Football, Sports::Punching, Sports::BasketBall};
// Each entry is more than twice the one before (3 > 2, 8 > 6, 20 > 16), so merging two equal
// pieces gains power. If Levels grows, add an entry: a shorter list still compiles and leaves the
// new level at 0.
constexpr std::array<int, MergeTemplates::Levels> PowerByLevel{1, 3, 8, 20};
// Plinths: green, blue, purple, gold by level.
constexpr std::array<Engine::Color, MergeTemplates::Levels> LevelColors{
    Engine::Color{0.3f, 0.75f, 0.35f}, Engine::Color{0.25f, 0.5f, 0.95f}, Engine::Color{0.62f, 0.34f, 0.9f},
    Engine::Color{1.0f, 0.74f, 0.15f}};
constexpr Engine::Color Pip{1.0f, 0.86f, 0.3f};
constexpr Engine::Color Dark{0.12f, 0.12f, 0.14f};
constexpr Engine::Color White{0.97f, 0.97f, 0.97f};
constexpr Engine::Color GloveRed{0.86f, 0.16f, 0.18f};
constexpr Engine::Color BallOrange{0.95f, 0.5f, 0.12f};
constexpr Engine::Color TileTop{0.93f, 0.93f, 0.88f};
constexpr Engine::Color TileHighlight{1.0f, 0.95f, 0.45f};
constexpr Engine::Color TileEdge{0.35f, 0.35f, 0.4f};
constexpr Engine::Color Skin{0.96f, 0.78f, 0.62f};
// Pieces lift this much while held and glide at this share of the way per second.
constexpr float HeldLift = 0.7f;
constexpr float GlideSpeed = 24.0f;
// A piece finds tiles whose box is within this reach of it.
constexpr float TileReach = 1.0f;
constexpr glm::vec3 TileSize{1.8f, 0.2f, 1.8f};

// The ball, glove or basketball of one level, centred above the plinth.
void AddItem(Engine::GameObject& model, Sports sport, int level) {
    // Runs from 0.62 at level 1 to 0.98 at level 4. The offsets and sizes of the parts below are
    // fractions of it, so an item keeps its proportions at each level.
    const float size = 0.5f + 0.12f * static_cast<float>(level);
    // Lifting the centre by half the size keeps the bottom of the ball at 0.18 whatever the level:
    // at level 1 the centre is at 0.18 + 0.31 = 0.49.
    const glm::vec3 centre{0.0f, 0.18f + size * 0.5f, 0.0f};
    switch (sport) {
    case Sports::Football:
        DemoStage::Shape("Ball", model, PrimitiveType::Sphere, centre, glm::vec3(size), White);
        // The patches sit 0.41 to 0.45 of the size from the centre and have a radius of 0.14, so
        // they poke out past the ball's own 0.5. Three of the four are on the negative z side,
        // where the pips are.
        for (const glm::vec3 patch : {glm::vec3{0.0f, 0.42f, 0.0f}, glm::vec3{0.3f, 0.1f, -0.28f},
                                      glm::vec3{-0.32f, 0.05f, -0.25f}, glm::vec3{0.0f, 0.15f, -0.42f}})
            DemoStage::Shape("Patch", model, PrimitiveType::Sphere, centre + patch * size,
                             glm::vec3(size * 0.28f), Dark);
        return;
    case Sports::Punching:
        DemoStage::Shape("Fist", model, PrimitiveType::Sphere, centre + glm::vec3{0.0f, 0.05f, 0.0f} * size,
                         glm::vec3(size, size * 0.9f, size), GloveRed);
        DemoStage::Shape("Thumb", model, PrimitiveType::Sphere,
                         centre + glm::vec3{0.42f, 0.0f, -0.15f} * size, glm::vec3(size * 0.38f), GloveRed);
        DemoStage::Shape("Cuff", model, PrimitiveType::Cylinder,
                         centre + glm::vec3{0.0f, -0.45f, 0.0f} * size,
                         glm::vec3(size * 0.7f, size * 0.12f, size * 0.7f), White);
        return;
    case Sports::BasketBall:
        DemoStage::Shape("Ball", model, PrimitiveType::Sphere, centre, glm::vec3(size), BallOrange);
        // Two per cent wider than the ball, so its rim shows as a line round the middle while the
        // rest of the disc stays hidden inside.
        DemoStage::Shape("Seam", model, PrimitiveType::Cylinder, centre,
                         glm::vec3(size * 1.02f, size * 0.02f, size * 1.02f), Dark);
        DemoStage::Shape("SeamUp", model, PrimitiveType::Cube, centre,
                         glm::vec3(size * 0.04f, size * 1.02f, size * 1.02f), Dark);
        return;
    }
}

// Fills one piece: collider, visible model, then the behaviours. The helpers are added before the
// components that point at them, and KvMergeableObject comes last because it takes four of them.
// Shapes go under Model and not on the root, since the lift is given Model to work on.
void BuildPiece(Engine::GameObject& root, Sports sport, int level) {
    root.SetTag("Draggable");
    root.SetLayer(MergeTemplates::PieceLayer);
    root.AddComponent<Engine::BoxCollider>()->SetSize({1.2f, 1.6f, 1.2f});
    // Spans -0.1 to 1.5 in height, enough for the largest item, whose top is at 0.18 + 0.98 =
    // 1.16.
    root.GetComponent<Engine::BoxCollider>()->SetCenter({0.0f, 0.7f, 0.0f});

    Engine::GameObject* model = Engine::GameObject::Create("Model", true, &root.GetTransform());
    const Engine::Color plinth = MergeTemplates::LevelColor(level);
    DemoStage::Shape("Plinth", *model, PrimitiveType::Cylinder, {0.0f, 0.08f, 0.0f}, {1.2f, 0.08f, 1.2f},
                     plinth);
    // One pip per level along the plinth's front edge, facing the camera.
    for (int i = 0; i < level; ++i) {
        // Centres the row on x = 0 with a step of 0.26: one pip sits at 0, four sit at -0.39,
        // -0.13, 0.13 and 0.39.
        const float x = (static_cast<float>(i) - static_cast<float>(level - 1) * 0.5f) * 0.26f;
        DemoStage::Shape("Pip", *model, PrimitiveType::Sphere, {x, 0.2f, -0.5f}, glm::vec3(0.18f), Pip);
    }
    AddItem(*model, sport, level);
    Engine::GameObject* spawnPoint = Engine::GameObject::Create("SpawnPoint", true, &root.GetTransform());
    spawnPoint->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.6f});

    // Loaded when a piece is built, not when its template is registered, so the asset must exist
    // under DataPath's spelling by then.
    const std::shared_ptr<KvMergerDataSo> data =
        Engine::Assets::Load<KvMergerDataSo>(MergeTemplates::DataPath(sport));
    auto* movable = root.AddComponent<KvMovableObject>();
    movable->lerpSpeed = GlideSpeed;
    auto* rule = root.AddComponent<KvSearchByDistance>();
    // Matches the layer BuildTile gives its root. Pieces are on PieceLayer, so the search passes
    // over them.
    rule->layerToSearch = Engine::LayerMask::Bit(MergeTemplates::TileLayer);
    rule->searchableRadius = TileReach;
    auto* baseFilter = root.AddComponent<KvSearchByBaseFilter>();
    baseFilter->allowedTileBases = {MergeTemplates::PlayerBase};
    auto* dataFilter = root.AddComponent<KvSearchByDataFilter>();
    dataFilter->data = data;
    auto* searchable = root.AddComponent<KvSearchableObject>();
    searchable->searchRule = rule;
    searchable->filters = {baseFilter, dataFilter};
    auto* spawnable = root.AddComponent<KvSpawnableObject>();
    // Only the name is kept here, so it has to be the one Register uses for this sport;
    // FighterName serves both.
    spawnable->templatesToSpawn = {MergeTemplates::FighterName(sport)};
    spawnable->spawnAt = spawnPoint;
    auto* lift = root.AddComponent<SelectionOffset>();
    lift->selectionOffset = {0.0f, HeldLift, 0.0f};
    lift->modelHolder = model;
    auto* selectable = root.AddComponent<KvSelectableObject>();
    selectable->selectionOffset = lift;
    auto* piece = root.AddComponent<KvMergeableObject>();
    piece->id = {level, sport};
    piece->movableObject = movable;
    piece->selectableObject = selectable;
    piece->searchableObject = searchable;
    piece->spawnAbleObject = spawnable;
}

// Takes no level: pieces of one sport send fighters that look alike, and the shirt alone tells the
// sports apart.
void BuildFighter(Engine::GameObject& root, Sports sport) {
    const Engine::Color shirt = MergeTemplates::SportColor(sport);
    DemoStage::Shape("Body", root, PrimitiveType::Capsule, {0.0f, 0.55f, 0.0f}, {0.45f, 0.4f, 0.45f}, shirt);
    DemoStage::Shape("Head", root, PrimitiveType::Sphere, {0.0f, 1.12f, 0.0f}, glm::vec3(0.34f), Skin);
    root.AddComponent<MergeDemoFighter>();
}

void BuildTile(Engine::GameObject& root) {
    root.SetLayer(MergeTemplates::TileLayer);
    root.AddComponent<Engine::BoxCollider>()->SetSize(TileSize);
    // As thick as the top but 0.06 lower and 0.06 wider on each side, so it shows as a sunken rim
    // and does not share a surface with the top.
    DemoStage::Shape("Edge", root, PrimitiveType::Cube, {0.0f, -0.06f, 0.0f},
                     TileSize + glm::vec3{0.12f, 0.0f, 0.12f}, TileEdge);
    Engine::GameObject* top =
        DemoStage::Shape("Top", root, PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, TileSize, TileTop);
    Engine::GameObject* place = Engine::GameObject::Create("Place", true, &root.GetTransform());
    // On the tile's upper face: half of 0.2 is 0.1 above the root.
    place->GetTransform().SetLocalPosition({0.0f, TileSize.y * 0.5f, 0.0f});

    auto* glow = root.AddComponent<KvSelectionMaterial>();
    // The highlight is given the top's renderer alone, so the rim keeps its colour.
    glow->render = top->GetComponent<Engine::MeshRenderer>();
    glow->selectionType = KvSelectionMaterial::MaterialSelectionType::Color;
    glow->colorSelectionProperties.baseColor = TileHighlight;
    auto* selectable = root.AddComponent<KvSelectableObject>();
    selectable->selectionMaterial = glow;
    auto* tile = root.AddComponent<KvTile>();
    tile->hasBase = true;
    tile->selectableObject = selectable;
    tile->placementPosition = place;
    // Its place in the chain of the base's tiles, which the level links once it has woken.
    root.AddComponent<KvPreviousTile>()->tile = tile;
}

} // namespace

// Does not check the level: a name for level 5 can be formed, but Register puts no template behind
// it. The merge data assets spell these names too, so the format must change in both places.
std::string MergeTemplates::PieceName(Sports sport, int level) {
    return "Merge_" + Engine::EnumName(sport) + "_" + std::to_string(level);
}

std::string MergeTemplates::FighterName(Sports sport) {
    return "Merge_Fighter_" + Engine::EnumName(sport);
}

std::string MergeTemplates::DataPath(Sports sport) {
    return "Merge/" + Engine::EnumName(sport);
}

// Below level 1 there is no power, and the early return also keeps the index from going negative.
// Above Levels the top entry is used: Power(6) is 20.
int MergeTemplates::Power(int level) {
    if (level < 1)
        return 0;
    return PowerByLevel[static_cast<std::size_t>(std::min(level, Levels) - 1)];
}

// Clamps at both ends, unlike Power: level 0 gets the green of level 1 and level 9 the gold of
// level 4.
Engine::Color MergeTemplates::LevelColor(int level) {
    return LevelColors[static_cast<std::size_t>(std::clamp(level, 1, Levels) - 1)];
}

Engine::Color MergeTemplates::SportColor(Sports sport) {
    switch (sport) {
    case Sports::Football:
        return {0.2f, 0.45f, 0.9f};
    case Sports::Punching:
        return GloveRed;
    case Sports::BasketBall:
        return BallOrange;
    }
    return White;
}

// Registers 16 templates: three sports by four levels, three fighters and the tile. The lambdas
// capture sport and level by value, because the loop variables are gone by the time a template is
// built.
void MergeTemplates::Register() {
    for (const Sports sport : AllSports) {
        for (int level = 1; level <= Levels; ++level)
            Engine::Templates::Register(PieceName(sport, level), [sport, level](Engine::GameObject& root) {
                BuildPiece(root, sport, level);
            });
        Engine::Templates::Register(FighterName(sport),
                                    [sport](Engine::GameObject& root) { BuildFighter(root, sport); });
    }
    Engine::Templates::Register("Merge_Tile", [](Engine::GameObject& root) { BuildTile(root); });
}
