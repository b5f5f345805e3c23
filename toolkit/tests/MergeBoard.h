// A merge board for tests: bases of tiles in a row on the ground, mergeable objects made from test
// templates, a top-down camera with the press-hold input, and a merge manager. Objects jump straight to
// the pointer (their movable part covers the whole distance each step), so a drag of a few steps ends
// with the object over the tile under the pointer. Tiles stand two units apart on the x axis.
#pragma once

#include "toolkit/shared/search/KvSearchByDistance.h"
#include "toolkit/systems/merger_api/KvDefaultMergeDetector.h"
#include "toolkit/systems/merger_api/KvDefaultMerger.h"
#include "toolkit/systems/merger_api/KvMergeManager.h"
#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvMergerPlayerBase.h"
#include "toolkit/systems/merger_api/KvSearchByBaseFilter.h"
#include "toolkit/systems/merger_api/KvSearchByDataFilter.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/systems/merger_api/KvTileDataSavingSystem.h"
#include "toolkit/tests/TopDownCamera.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "toolkit/shared/data/KvJsonHelper.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/data/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/InputDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace KvTest {

using Sports = KvMergerConstants::Enums::Sports;
using BaseId = KvMergerIds::BaseId;
using BaseType = KvMergerIds::BaseType;

constexpr int TileLayer = 10;
constexpr int ObjectLayer = 11;
constexpr float TileSpacing = 2.0f;
// Objects stand this high above their tile.
constexpr float StandHeight = 0.5f;

// What a ball's fight sends.
class TestFighter : public Engine::Behaviour {};

inline std::string BallTemplate(Sports sport, int level) {
    return "TestBall_" + std::to_string(static_cast<int>(sport)) + "_" + std::to_string(level);
}

// Data naming the test templates of one sport for the given levels.
inline std::shared_ptr<KvMergerDataSo> BallData(Sports sport, std::vector<int> levels) {
    auto data = std::make_shared<KvMergerDataSo>();
    for (int level : levels)
        data->mergerData.push_back({level, BallTemplate(sport, level)});
    return data;
}

// Registers a template per level of each sport: a draggable ball with its movable part, its tile search
// (nearest tile within reach, then the base and data filters) and a spawnable part that sends one
// "TestFighter". Every ball may go to the bases listed in allowed.
// Without the data filter a ball may be dropped on any occupied tile of an allowed base.
inline void RegisterBallTemplates(const std::shared_ptr<KvMergerDataSo>& data, Sports sport,
                                  std::vector<BaseId> allowed, int levels = 6, bool dataFilter = true) {
    Engine::Templates::Register("TestFighter",
                                [](Engine::GameObject& root) { root.AddComponent<TestFighter>(); });
    for (int level = 1; level <= levels; ++level) {
        Engine::Templates::Register(BallTemplate(sport, level), [=](Engine::GameObject& root) {
            root.SetTag("Draggable");
            root.SetLayer(ObjectLayer);
            root.AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.8f));
            auto* movable = root.AddComponent<KvMovableObject>();
            movable->lerpSpeed = 1000.0f;
            auto* rule = root.AddComponent<KvSearchByDistance>();
            rule->layerToSearch = Engine::LayerMask::Bit(TileLayer);
            rule->searchableRadius = 0.9f;
            auto* baseFilter = root.AddComponent<KvSearchByBaseFilter>();
            baseFilter->allowedTileBases = allowed;
            auto* searchable = root.AddComponent<KvSearchableObject>();
            searchable->searchRule = rule;
            searchable->filters = {baseFilter};
            if (dataFilter) {
                auto* filter = root.AddComponent<KvSearchByDataFilter>();
                filter->data = data;
                searchable->filters.emplace_back(filter);
            }
            Engine::GameObject* spawnPoint =
                Engine::GameObject::Create("SpawnPoint", true, &root.GetTransform());
            auto* spawnable = root.AddComponent<KvSpawnableObject>();
            spawnable->templatesToSpawn = {"TestFighter"};
            spawnable->spawnAt = spawnPoint;
            auto* object = root.AddComponent<KvMergeableObject>();
            object->id = {level, sport};
            object->movableObject = movable;
            object->searchableObject = searchable;
            object->spawnAbleObject = spawnable;
        });
    }
}

template <class Base = KvMergerPlayerBase> struct TestBase {
    Base* base = nullptr;
    KvTileDataSavingSystem* saving = nullptr;
    std::vector<KvTile*> tiles;

    [[nodiscard]] glm::vec3 At(int tile) const {
        return tiles[static_cast<std::size_t>(tile)]->GetPlacementPosition();
    }
    [[nodiscard]] KvMergeableObject* On(int tile) const {
        return tiles[static_cast<std::size_t>(tile)]->MergeableObject();
    }
};

// A base of `count` tiles in a row from x0 (ids 0, 1, ...), with its saving component (a child of the
// base) unless told otherwise. Built in one construction, so everything wakes together and starts in the next
// frame.
template <class Base = KvMergerPlayerBase>
TestBase<Base> MakeBase(BaseId id, std::shared_ptr<KvMergerDataSo> data, int count, float x0 = 0.0f,
                        bool saving = true) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.BeginConstruction();
    TestBase<Base> made;
    Engine::GameObject* root = Engine::GameObject::Create("Base " + Engine::EnumName(id.baseType));
    made.base = root->AddComponent<Base>();
    made.base->id = id;
    made.base->data = std::move(data);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* tileObject =
            Engine::GameObject::Create("Tile " + std::to_string(i), true, &root->GetTransform());
        tileObject->SetLayer(TileLayer);
        tileObject->GetTransform().SetPosition({x0 + TileSpacing * static_cast<float>(i), 0.0f, 0.0f});
        tileObject->AddComponent<Engine::BoxCollider>();
        Engine::GameObject* place = Engine::GameObject::Create("Place", true, &tileObject->GetTransform());
        place->GetTransform().SetLocalPosition({0.0f, StandHeight, 0.0f});
        auto* tile = tileObject->AddComponent<KvTile>();
        tile->id.SetId(i);
        tile->hasBase = true;
        tile->placementPosition = place;
        made.base->tiles.emplace_back(tile);
        made.tiles.push_back(tile);
    }
    if (saving) {
        made.saving = Engine::GameObject::Create("Saving", true, &root->GetTransform())
                          ->AddComponent<KvTileDataSavingSystem>();
        made.saving->tilesBase = made.base;
    }
    runtime.EndConstruction();
    return made;
}

// The camera with the press-hold input (on, picking the object layer) and the merge manager with the
// default detector and merger.
inline KvMergeManager* MakeMergeControls() {
    Engine::GameObject* camera = MakeTopDownCamera();
    auto* input = camera->AddComponent<KvClickToHold>();
    input->layersToHit = Engine::LayerMask::Bit(ObjectLayer);
    KvClickToHold::SetIsEnabled(true);
    Engine::GameObject* manager = Engine::GameObject::Create("MergeManager");
    manager->AddComponent<KvDefaultMergeDetector>();
    manager->AddComponent<KvDefaultMerger>();
    return manager->AddComponent<KvMergeManager>();
}

// Ends the run as quitting does and starts a new one on the same store, as a second launch would.
inline void NewRun(std::unique_ptr<Engine::Runtime>& runtime, double frameTime) {
    runtime.reset();
    std::unique_ptr<Engine::KeyValueStore> store = Engine::Prefs::Uninstall();
    Engine::Prefs::Install(std::move(store));
    Engine::Runtime::Options options;
    options.virtualClock = true;
    options.frameTime = frameTime;
    runtime = std::make_unique<Engine::Runtime>(options);
}

// The records stored for a base, in stored order.
inline std::vector<KvTile::SavableTileData> Stored(const std::string& key) {
    return KvJsonHelper::FromJson<KvTile::SavableTileData>(Engine::Prefs::GetString(key, ""))
        .value_or(std::vector<KvTile::SavableTileData>{});
}

// Press on the object at `from`, drag in steps to `to`, release there.
inline void DragBetween(Engine::Runtime& runtime, glm::vec3 from, glm::vec3 to, int steps = 6) {
    Engine::Testing::InputDriver::DragWorld(runtime, from, to, steps);
}

// Press and release on the spot without moving.
inline void Tap(Engine::Runtime& runtime, glm::vec3 at) {
    Engine::Testing::InputDriver::PressAtWorld(at);
    runtime.Step();
    Engine::Testing::InputDriver::ReleaseAtWorld(at);
    runtime.Step();
}

} // namespace KvTest
