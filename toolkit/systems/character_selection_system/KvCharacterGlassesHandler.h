// KvCharacterGlassesHandler: shows which glasses a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlasses.h"

#include <utility>
#include <vector>

// Gives typed access to the inherited entry list for glasses, in which each entry pairs an asset
// with a scene object. SetGlasses swaps the whole list and leaves what is shown alone.
class KvCharacterGlassesHandler : public KvCharacterAddonEntriesHandler<KvCharacterGlasses> {
public:
    [[nodiscard]] std::vector<KvCharacterGlasses>& Glasses() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterGlasses>& Glasses() const { return _entries; }
    void SetGlasses(std::vector<KvCharacterGlasses> entries) { _entries = std::move(entries); }
};
