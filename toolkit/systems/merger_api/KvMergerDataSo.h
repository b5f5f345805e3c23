// KvMergerDataSo: the data asset of one chain of mergeable objects (assets/Merge/*.json): which template
// a base spawns for each level. The level-to-template map is built on first use and kept for the life of
// the asset; an empty map is built again on every use.
#pragma once

#include "engine/data/AssetIssue.h"
#include "engine/data/JsonField.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class KvMergerDataSo {
public:
    struct MergerData {
        // The level.
        int id = 0;
        // The name of the template of the object of that level.
        std::string prefab;

        static constexpr auto Fields = std::tuple{Engine::JsonField{"id", &MergerData::id},
                                                  Engine::JsonField{"prefab", &MergerData::prefab}};
    };

    std::vector<MergerData> mergerData;

    // Builds the map when it is absent or empty. A level listed twice keeps its first entry, with one
    // error line; every other entry is still added.
    void InitData();
    // The template of a level; throws std::out_of_range for a level the data does not have.
    [[nodiscard]] const std::string& GetPrefab(int level);
    // Whether the data has the level after this one (the level itself is not tested).
    [[nodiscard]] bool CanMerge(int level);
    // Whether the data has this level.
    [[nodiscard]] bool HasPrefab(int level);

    // An entry without a template name makes the asset unusable.
    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const KvMergerDataSo& asset);

    static constexpr auto Fields = std::tuple{Engine::JsonField{"mergerData", &KvMergerDataSo::mergerData}};

private:
    std::map<int, std::string> _mergerDataDictionary;
};
