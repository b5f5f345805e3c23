// KvTileDataSavingSystem: serves a savable base's reads and writes from the key-value store, one key
// per base holding the array of its tiles' records as {"items":[...]}. Each save rewrites the whole
// array: a tile's record is replaced in place, a new tile's record is appended.
//
// Stored text that does not read as records counts as no records (with one error line per key), so a
// damaged save never stops a restore, and the next save writes a fresh array over it.
#pragma once

#include "toolkit/systems/merger_api/KvSavableDataBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class KvTileDataSavingSystem : public Engine::Behaviour {
public:
    using SavableTileData = KvTile::SavableTileData;

    // Editor-set.
    Engine::Ref<KvSavableDataBase> tilesBase;

    // Every stored record under the key; none when the key is absent.
    [[nodiscard]] std::vector<SavableTileData> GetData(const std::string& key);
    // The first stored record of the tile, or none.
    [[nodiscard]] std::optional<SavableTileData> GetData(KvTile::TileId tileId, const std::string& key);
    void SaveData(const std::string& key, const SavableTileData& record);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::set<std::string> _reportedKeys;
};
