// KvCharacterGlovesHandler: shows which gloves a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterGloves.h"

#include <utility>
#include <vector>

// Gives typed access to the inherited entry list for gloves. The non-const getter hands out the
// list itself, so edits take effect in place, while SetGloves replaces every entry at once.
class KvCharacterGlovesHandler : public KvCharacterAddonEntriesHandler<KvCharacterGloves> {
public:
    [[nodiscard]] std::vector<KvCharacterGloves>& Gloves() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterGloves>& Gloves() const { return _entries; }
    void SetGloves(std::vector<KvCharacterGloves> entries) { _entries = std::move(entries); }
};
