/*
 * Connects a savable base to the preferences store while this component is enabled. Reads and
 * writes both start by parsing the full array under the base's key; a read then picks one tile's
 * record, and a write changes one and stores the array again. The component must be enabled before
 * the base starts, since the base asks for its records then.
 */
#include "toolkit/systems/merger_api/KvTileDataSavingSystem.h"

#include "toolkit/shared/data/KvJsonHelper.h"

#include "engine/core/Log.h"
#include "engine/data/JsonError.h"
#include "engine/data/Prefs.h"

#include <algorithm>

void KvTileDataSavingSystem::OnEnable() {
    KvSavableDataBase* base = tilesBase.Get();
    if (!base) {
        Engine::Log::Error("KvTileDataSavingSystem: " + ToString() + " has no tilesBase to serve", this);
        return;
    }
    // The parameter type of Add selects the GetData overload that takes a tile id and a key.
    base->onGetData.Add(this, &KvTileDataSavingSystem::GetData);
    base->onSetData.Add(this, &KvTileDataSavingSystem::SaveData);
}

void KvTileDataSavingSystem::OnDisable() {
    // The base may already be destroyed at this point, and then there is nothing to unsubscribe
    // from.
    if (KvSavableDataBase* base = tilesBase.Get()) {
        base->onGetData.Remove(this, &KvTileDataSavingSystem::GetData);
        base->onSetData.Remove(this, &KvTileDataSavingSystem::SaveData);
    }
}

std::vector<KvTile::SavableTileData> KvTileDataSavingSystem::GetData(const std::string& key) {
    const std::string text = Engine::Prefs::GetString(key, "");
    try {
        return KvJsonHelper::FromJson<SavableTileData>(text).value_or(std::vector<SavableTileData>{});
    } catch (const Engine::JsonError& error) {
        // insert succeeds only the first time for a key. A restore reads the key once per tile, so
        // a base of 9 tiles would otherwise log the same error 9 times.
        if (_reportedKeys.insert(key).second)
            Engine::Log::Error("KvTileDataSavingSystem: the tiles stored under \"" + key +
                                   "\" cannot be read (" + error.what() +
                                   "); they count as none until the next save",
                               this);
        return {};
    }
}

std::optional<KvTile::SavableTileData> KvTileDataSavingSystem::GetData(KvTile::TileId tileId,
                                                                       const std::string& key) {
    const std::vector<SavableTileData> records = GetData(key);
    const auto found =
        std::ranges::find_if(records, [&](const SavableTileData& r) { return r.id == tileId; });
    if (found == records.end())
        return std::nullopt;
    return *found;
}

void KvTileDataSavingSystem::SaveData(const std::string& key, const SavableTileData& record) {
    std::vector<SavableTileData> records = GetData(key);
    const auto found =
        std::ranges::find_if(records, [&](const SavableTileData& r) { return r.id == record.id; });
    // With records for tiles 1 and 2, saving tile 2 overwrites the second entry, and saving tile 3
    // appends a third. Replacing in place keeps one record per tile, which matters because reads
    // return the first match.
    if (found != records.end())
        *found = record;
    else
        records.push_back(record);
    Engine::Prefs::SetString(key, KvJsonHelper::ToJson(records));
}
