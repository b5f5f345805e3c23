// KvAnalyticsDataMap: the free-form "additional data" of the economy and shop records, text keys to
// any JSON value, and its wire form: {"items":[{"Key":"Purchase Method","Value":"Rewarded Video Ad"}]},
// entries in key order. An empty map is sent as the empty text.
#pragma once

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonField.h"
#include "toolkit/shared/data/KvJsonHelper.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

class KvAnalyticsDataMap {
public:
    using Map = std::map<std::string, Engine::OrderedJson>;

    [[nodiscard]] static std::string ToJsonText(const Map& map) {
        if (map.empty())
            return {};
        std::vector<Entry> entries;
        entries.reserve(map.size());
        for (const auto& [key, value] : map)
            entries.push_back(Entry{key, value});
        return KvJsonHelper::ToJson(entries);
    }

private:
    struct Entry {
        std::string Key;
        Engine::OrderedJson Value;
        static constexpr auto Fields =
            std::tuple{Engine::JsonField{"Key", &Entry::Key}, Engine::JsonField{"Value", &Entry::Value}};
    };
};
