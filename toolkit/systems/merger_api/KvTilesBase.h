// KvTilesBase: a group of tiles (a player's, an allied or an enemy base) with the data asset of the
// objects it spawns and a summary of its filling: Empty, Vacant or Full. A purchase request on the bus
// spawns a level-1 object on its first empty tile; a merge spawns the next level on the merged tile.
//
// The state is computed from the tiles when the base starts and then kept by transitions: a purchase
// moves it from Empty to Vacant and from Vacant to Full; a check after a drop or before a merge moves it
// between Full and Vacant. Nothing returns a base to Empty. Each change is written before its callback
// runs.
#pragma once

#include "toolkit/shared/identifiers/IKvIdentifier.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"
#include "toolkit/systems/merger_api/TilesBaseEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class KvTile;
class KvMergerDataSo;

class KvTilesBase : public Engine::Behaviour,
                    public IKvIdentifier<KvMergerIds::BaseId>,
                    public Korvane::Tools::Events::IKvEventListener<TilesBaseEvent> {
public:
    using BaseId = KvMergerIds::BaseId;
    using BaseType = KvMergerIds::BaseType;
    enum class BaseState { Empty = 0, Vacant = 1, Full = 2 };
    friend constexpr auto EnumEntries(BaseState) {
        using P = std::pair<BaseState, std::string_view>;
        return std::array{P{BaseState::Empty, "Empty"}, P{BaseState::Vacant, "Vacant"},
                          P{BaseState::Full, "Full"}};
    }

    // Editor-set.
    BaseId id;
    // In the order in which empty tiles are filled.
    std::vector<Engine::Ref<KvTile>> tiles;
    std::shared_ptr<KvMergerDataSo> data;

    Engine::Action onEmptyHouse;
    Engine::Action onNoMoreEmptyHouse;
    Engine::Action onHouseFull;
    Engine::Action onNoMoreHouseFull;

    [[nodiscard]] BaseId GetId() override { return id; }
    void SetId(BaseId baseId) override { id = baseId; }
    [[nodiscard]] BaseState State() const { return baseState; }

    void OnKvEvent(TilesBaseEvent kvEvent) override;

    [[nodiscard]] int GetEmptyTilesCount() const;
    [[nodiscard]] int GetFilledTilesCount() const;
    // The first empty tile in tiles order, or none.
    [[nodiscard]] KvTile* GetEmptyTile() const;
    // Empties every tile and removes its object.
    virtual void ClearTile();
    // Creates the object of this level at the tile's placement point and returns it (none, with an error
    // line, when the data has no such level). It does not put the object on the tile.
    virtual Engine::GameObject* SpawnBaseObject(int level, KvTile& tile);
    // A purchase: a level-1 object on the first empty tile, then the state moves on. Nothing happens
    // when no tile is empty, or (with an error line) when the data has no level-1 template.
    void SpawnBaseObject();
    // Full becomes Vacant when a tile is empty.
    void CheckHouseFull();
    // The state read again from the tiles, between Full and Vacant either way: a drop can free the last
    // tile of one base and fill the last empty tile of another. An Empty base stays Empty.
    void RecheckHouseState();

protected:
    KvTilesBase() = default;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(BaseState state, const Engine::Action& callback);

    BaseState baseState = BaseState::Empty;
};
