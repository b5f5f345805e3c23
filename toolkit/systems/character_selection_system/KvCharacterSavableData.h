// KvCharacterSavableData: the saved state of one character: its Id, its two flags and one element per
// entry of its addon list. A record read without "addons" keeps them absent, so the restore can tell
// a damaged save from a character that lists no addons.
#pragma once

#include "toolkit/systems/character_selection_system/KvSavableCharacterAddon.h"

#include "engine/data/JsonField.h"

#include <optional>
#include <tuple>
#include <vector>

class KvCharacterSavableData {
public:
    int Id = 0;
    bool IsLocked = false;
    bool IsSelected = false;
    std::optional<std::vector<KvSavableCharacterAddon>> addons;

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Id", &KvCharacterSavableData::Id},
                   Engine::JsonField{"IsLocked", &KvCharacterSavableData::IsLocked},
                   Engine::JsonField{"IsSelected", &KvCharacterSavableData::IsSelected},
                   Engine::JsonField{"addons", &KvCharacterSavableData::addons}};
};
