/*
 * Turns the listed entries into an ordered map and answers level lookups from it. Each lookup
 * calls InitData first, so callers need no set-up step, but once the map holds something, later
 * changes to mergerData are not picked up. Validate reads the list itself and leaves the map
 * alone.
 */
#include "toolkit/systems/merger_api/KvMergerDataSo.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"

#include <stdexcept>

void KvMergerDataSo::InitData() {
    if (!_mergerDataDictionary.empty())
        return;
    for (const MergerData& entry : mergerData) {
        // A duplicate would otherwise stop the build half way and leave the later levels out for the run.
        if (!_mergerDataDictionary.emplace(entry.id, entry.prefab).second)
            Engine::Log::Error(Engine::Format("KvMergerDataSo: level {0} is listed more than once; its first "
                                              "template \"{1}\" is kept",
                                              entry.id, _mergerDataDictionary.at(entry.id)));
    }
}

const std::string& KvMergerDataSo::GetPrefab(int level) {
    InitData();
    const auto found = _mergerDataDictionary.find(level);
    if (found == _mergerDataDictionary.end())
        throw std::out_of_range(Engine::Format("KvMergerDataSo: no template for level {0}", level));
    // The reference points into the map, whose entries do not move, so no copy is made.
    return found->second;
}

bool KvMergerDataSo::CanMerge(int level) {
    InitData();
    // With levels 1 to 3 listed, 2 gives true and 3 gives false; 0 also gives true, because 1
    // exists.
    return _mergerDataDictionary.contains(level + 1);
}

bool KvMergerDataSo::HasPrefab(int level) {
    InitData();
    return _mergerDataDictionary.contains(level);
}

std::optional<Engine::AssetIssue> KvMergerDataSo::Validate(const KvMergerDataSo& asset) {
    for (std::size_t i = 0; i < asset.mergerData.size(); ++i)
        if (asset.mergerData[i].prefab.empty())
            return Engine::AssetIssue{Engine::Format("mergerData[{0}].prefab", i),
                                      "the template name is empty"};
    return std::nullopt;
}
