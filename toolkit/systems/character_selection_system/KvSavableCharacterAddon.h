// KvSavableCharacterAddon: the saved state of one addon of one character: which addon (its Id and
// kind number) and its two flags.
#pragma once

#include "engine/data/JsonField.h"

#include <tuple>

class KvSavableCharacterAddon {
public:
    int Id = 0;
    // A KvCharacterAddonsType value, 1 to 9.
    int AddonType = 0;
    bool IsLocked = false;
    bool IsSelected = false;

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Id", &KvSavableCharacterAddon::Id},
                   Engine::JsonField{"AddonType", &KvSavableCharacterAddon::AddonType},
                   Engine::JsonField{"IsLocked", &KvSavableCharacterAddon::IsLocked},
                   Engine::JsonField{"IsSelected", &KvSavableCharacterAddon::IsSelected}};
};
