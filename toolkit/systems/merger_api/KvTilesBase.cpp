/*
 * Fills a group of tiles with spawned objects and tracks whether the group is Empty, Vacant or
 * Full. Start derives the state from a count of empty tiles; afterwards purchases and rechecks
 * compare a new count with the stored state and move it on through SetState, which runs the
 * matching callback. The counts rely on objects being placed on their tiles, which the
 * two-argument SpawnBaseObject leaves to an override or the caller.
 */
#include "toolkit/systems/merger_api/KvTilesBase.h"

#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"

#include <stdexcept>

using Korvane::Tools::Events::RegisterEvent;

void KvTilesBase::OnEnable() {
    RegisterEvent::KvEventStartListening<TilesBaseEvent>(this);
}

void KvTilesBase::OnDisable() {
    RegisterEvent::KvEventStopListening<TilesBaseEvent>(this);
}

void KvTilesBase::Start() {
    const int empty = GetEmptyTilesCount();
    // With 4 tiles present, 4 empty ones give Empty, 1 to 3 give Vacant and 0 gives Full. A base
    // without tiles counts as Empty, since 0 >= 0. Vacant is set without a callback because both
    // Vacant callbacks announce leaving another state.
    if (empty >= static_cast<int>(tiles.size()))
        SetState(BaseState::Empty, onEmptyHouse);
    else if (empty > 0)
        baseState = BaseState::Vacant;
    else
        SetState(BaseState::Full, onHouseFull);
}

void KvTilesBase::SetState(BaseState state, const Engine::Action& callback) {
    baseState = state;
    callback.Invoke();
}

void KvTilesBase::OnKvEvent(TilesBaseEvent kvEvent) {
    // A request goes out to the listening bases alike; the id picks the one it is meant for.
    if (kvEvent.baseId != id)
        return;
    switch (kvEvent.baseEvent) {
    case TilesBaseEventTypes::SpawnBaseObject:
        SpawnBaseObject();
        return;
    }
    throw std::out_of_range("TilesBaseEvent: unknown request " + Engine::EnumName(kvEvent.baseEvent));
}

int KvTilesBase::GetEmptyTilesCount() const {
    int count = 0;
    // A missing tile counts neither as empty nor as filled, so the two counts can add up to less
    // than tiles.size().
    for (const Engine::Ref<KvTile>& tile : tiles)
        if (const KvTile* t = tile.Get(); t && t->IsEmpty())
            ++count;
    return count;
}

int KvTilesBase::GetFilledTilesCount() const {
    int count = 0;
    for (const Engine::Ref<KvTile>& tile : tiles)
        if (const KvTile* t = tile.Get(); t && !t->IsEmpty())
            ++count;
    return count;
}

KvTile* KvTilesBase::GetEmptyTile() const {
    for (const Engine::Ref<KvTile>& tile : tiles)
        if (KvTile* t = tile.Get(); t && t->IsEmpty())
            return t;
    return nullptr;
}

void KvTilesBase::ClearTile() {
    // Emptying goes through the tile, so a savable base also stores the now empty record.
    for (const Engine::Ref<KvTile>& tile : tiles)
        if (KvTile* t = tile.Get())
            t->DestroyMergeableObject();
}

Engine::GameObject* KvTilesBase::SpawnBaseObject(int level, KvTile& tile) {
    if (!data || !data->HasPrefab(level)) {
        Engine::Log::Error(
            Engine::Format("{0} has no template for level {1}; nothing is spawned", ToString(), level), this);
        return nullptr;
    }
    // The same fallback as KvTile::GetPlacementPosition, done here on the transform because the
    // rotation is needed as well.
    const Engine::GameObject* at = tile.placementPosition.Get();
    const Engine::Transform& place = at ? at->GetTransform() : tile.GetTransform();
    return Engine::Instantiate(data->GetPrefab(level), place.Position(), place.Rotation());
}

// The virtual overload is called with level 1, so in a savable base the object is already on its
// tile when the empty tiles are counted below.
void KvTilesBase::SpawnBaseObject() {
    KvTile* tile = GetEmptyTile();
    if (!tile)
        return;
    // A failed spawn leaves the state where it was.
    if (!SpawnBaseObject(1, *tile))
        return;
    // Both steps can happen in one purchase: a base with a single tile goes from Empty to Vacant
    // to Full, running onNoMoreEmptyHouse and then onHouseFull.
    if (baseState == BaseState::Empty)
        SetState(BaseState::Vacant, onNoMoreEmptyHouse);
    // A callback may have changed the state.
    if (baseState == BaseState::Vacant && GetEmptyTilesCount() == 0)
        SetState(BaseState::Full, onHouseFull);
}

void KvTilesBase::CheckHouseFull() {
    if (GetEmptyTilesCount() > 0 && baseState == BaseState::Full)
        SetState(BaseState::Vacant, onNoMoreHouseFull);
}

void KvTilesBase::RecheckHouseState() {
    // Leaving Full needs at least one empty tile and entering it needs none, so one call makes at
    // most one of the two moves unless a callback changes the tiles in between.
    CheckHouseFull();
    if (baseState == BaseState::Vacant && GetEmptyTilesCount() == 0)
        SetState(BaseState::Full, onHouseFull);
}
