/*
 * Restores a base's objects from stored records and sends tile changes out to be stored, with
 * storage reached only through onGetData and onSetData. A subscriber has to be in place before
 * Start, or every tile looks as if it had no record. Purchases, merges and the restore share the
 * SpawnBaseObject override, which links object and tile; that link leads back to SetData once the
 * tile knows its base.
 */
#include "toolkit/systems/merger_api/KvSavableDataBase.h"

#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvMergerDataSo.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"

#include <stdexcept>

using Korvane::Tools::Events::KvEventManager;

std::optional<KvTile::SavableTileData> KvSavableDataBase::OnGetData::Invoke(TileId tileId,
                                                                            const std::string& key) const {
    std::optional<SavableTileData> answer;
    // The copy lets a subscriber add or remove subscriptions during its call without invalidating
    // this loop.
    const std::vector<Slot> snapshot = _slots;
    // Each live answer overwrites the one before, even with none: a record from the first
    // subscriber followed by none from the second gives none.
    for (const Slot& slot : snapshot)
        if (slot.owner)
            answer = slot.fn(tileId, key);
    return answer;
}

void KvSavableDataBase::OnEnable() {
    KvTilesBase::OnEnable();
    KvEventManager::AddListener<KvMergerSpecificEvents>(this);
}

void KvSavableDataBase::OnDisable() {
    KvTilesBase::OnDisable();
    KvEventManager::RemoveListener<KvMergerSpecificEvents>(this);
}

void KvSavableDataBase::Start() {
    // The restore must come first, because the base class's Start counts empty tiles; in the other
    // order a base with saved objects could start as Empty.
    Init();
    KvTilesBase::Start();
}

std::string KvSavableDataBase::StorageKey() const {
    // Bases with equal ids get the same key and so share their stored records. Invariant
    // formatting keeps the key the same under any locale.
    return Engine::FormatInvariant("{0} {1}", Engine::EnumName(id.baseType), id.baseId);
}

void KvSavableDataBase::Init() {
    for (const Engine::Ref<KvTile>& entry : tiles) {
        KvTile* tile = entry.Get();
        if (!tile)
            continue;
        const std::optional<SavableTileData> record = GetData(tile->GetId());
        if (!record) {
            // First run for this tile: what the scene has placed on it becomes its record.
            SetData(tile->GetSavableTileData());
            continue;
        }
        if (record->isEmpty)
            continue;
        const int level = record->mergeableObjectId.id;
        if (!data || !data->HasPrefab(level)) {
            Engine::Log::Error(
                Engine::Format("{0}: the saved level {1} of tile {2} is not in the base's data; the "
                               "tile is left as the scene has it",
                               ToString(), level, tile->GetId().GetName()),
                this);
            continue;
        }
        SpawnBaseObject(level, *tile);
    }
}

std::optional<KvTile::SavableTileData> KvSavableDataBase::GetData(TileId tileId) {
    if (onGetData.Empty())
        return std::nullopt;
    return onGetData.Invoke(tileId, StorageKey());
}

void KvSavableDataBase::SetData(SavableTileData record) {
    onSetData.Invoke(StorageKey(), record);
}

void KvSavableDataBase::Reset() {
    // One key holds the records of the whole base, so they all go together; objects standing on
    // the tiles are not touched.
    Engine::Prefs::DeleteKey(StorageKey());
}

Engine::GameObject* KvSavableDataBase::SpawnBaseObject(int level, KvTile& tile) {
    Engine::GameObject* spawned = KvTilesBase::SpawnBaseObject(level, tile);
    if (!spawned)
        return nullptr;
    if (KvMergeableObject* object = spawned->GetComponent<KvMergeableObject>()) {
        // Both directions are set here, since the base class only creates the object. The object
        // learns its tile before the tile stores it, because storing it may already trigger a
        // save.
        object->SetCurrentTile(&tile);
        tile.SetMergeableObject(object);
    }
    return spawned;
}

void KvSavableDataBase::OnKvEvent(KvMergerSpecificEvents kvEvent) {
    switch (kvEvent.zembraEvents) {
    case KvMergerConstants::Enums::MergerSpecificEvents::SpawnMergeableObject:
        // Nothing to do for this command, but without the case it would fall through to the throw
        // below.
        return;
    case KvMergerConstants::Enums::MergerSpecificEvents::Fight:
        for (const Engine::Ref<KvTile>& entry : tiles) {
            const KvTile* tile = entry.Get();
            if (!tile || tile->IsEmpty())
                continue;
            // Not null here: IsEmpty was checked just above and means exactly that there is no
            // object.
            KvMergeableObject* object = tile->MergeableObject();
            if (KvSpawnableObject* spawnable = object->SpawnableObject())
                spawnable->Spawn();
            else
                Engine::Log::Error(ToString() + ": " + object->ToString() +
                                       " has no spawnable part; it sends no fighter",
                                   this);
        }
        return;
    }
    throw std::out_of_range("KvMergerSpecificEvents: unknown command " +
                            Engine::EnumName(kvEvent.zembraEvents));
}
