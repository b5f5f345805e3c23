// KvCharacterBackPackHandler: shows which back pack a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterBackPack.h"

#include <utility>
#include <vector>

// Adds only named access to the list of asset and object pairs; the selecting comes from the base.
class KvCharacterBackPackHandler : public KvCharacterAddonEntriesHandler<KvCharacterBackPack> {
public:
    [[nodiscard]] std::vector<KvCharacterBackPack>& BackPack() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterBackPack>& BackPack() const { return _entries; }
    // Swaps the whole list and leaves the objects on the model as they are.
    void SetBackPack(std::vector<KvCharacterBackPack> entries) { _entries = std::move(entries); }
};
