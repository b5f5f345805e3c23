// KvTile: a place on which one mergeable object stands. A tile that belongs to a base saves itself
// through that base each time its object changes, when the base is a savable one.
#pragma once

#include "toolkit/shared/identifiers/IKvIdentifier.h"
#include "toolkit/shared/selection/IKvDeselect.h"
#include "toolkit/shared/selection/IKvSelect.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonField.h"

#include <glm/glm.hpp>

#include <tuple>

class KvMergeableObject;
class KvTilesBase;

class KvTile : public Engine::Behaviour,
               public IKvIdentifier<KvMergerIds::TileId>,
               public IKvSelect,
               public IKvDeselect {
public:
    using TileId = KvMergerIds::TileId;

    // What a savable base stores for one tile.
    struct SavableTileData {
        TileId id;
        // {0, 0} when the tile has no base.
        KvMergerIds::BaseId baseId;
        bool isEmpty = true;
        // {0, 0} when the tile is empty.
        KvMergerIds::MergeableObjectId mergeableObjectId;

        SavableTileData() = default;
        SavableTileData(TileId tile, KvMergerIds::BaseId base, bool empty,
                        KvMergerIds::MergeableObjectId object)
            : id(tile), baseId(base), isEmpty(empty), mergeableObjectId(object) {}

        friend bool operator==(const SavableTileData&, const SavableTileData&) = default;

        static constexpr auto Fields =
            std::tuple{Engine::JsonField{"id", &SavableTileData::id},
                       Engine::JsonField{"baseId", &SavableTileData::baseId},
                       Engine::JsonField{"isEmpty", &SavableTileData::isEmpty},
                       Engine::JsonField{"mergeableObjectId", &SavableTileData::mergeableObjectId}};
    };

    // Editor-set.
    TileId id;
    Engine::Ref<KvSelectableObject> selectableObject;
    // Where an object stands on this tile.
    Engine::Ref<Engine::GameObject> placementPosition;
    bool hasBase = false;

    // Finds the base above the tile once, when the tile has one.
    void Init();
    [[nodiscard]] TileId GetId() override { return id; }
    void SetId(TileId) override {}

    [[nodiscard]] KvMergeableObject* MergeableObject() const;
    // Stores the object (or none) and saves the tile through a savable base it already knows.
    void SetMergeableObject(KvMergeableObject* mergeableObject);
    // True without an object, also once the object has been destroyed.
    [[nodiscard]] bool IsEmpty() const { return MergeableObject() == nullptr; }
    // The base found by Init, or none.
    [[nodiscard]] KvTilesBase* TilesBase() const;

    [[nodiscard]] SavableTileData GetSavableTileData();

    void Select() override;
    void Deselect() override;

    // The world position of the placement point (the tile's own when it has none).
    [[nodiscard]] glm::vec3 GetPlacementPosition() const;
    // Lets the base read its state again after a drop on this tile.
    void PerformHouseFullCheck();
    // Empties the tile (which saves it) and removes the object from the scene.
    void DestroyMergeableObject();

protected:
    void Start() override { Init(); }

private:
    Engine::Ref<KvTilesBase> _tilesBase;
    Engine::Ref<KvMergeableObject> _mergeableObject;
};
