// KvCharacterShoesHandler: shows which shoes a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterShoes.h"

#include <utility>
#include <vector>

class KvCharacterShoesHandler : public KvCharacterAddonEntriesHandler<KvCharacterShoes> {
public:
    // Refers to the handler's own list, so edits through it change what the handler works on.
    [[nodiscard]] std::vector<KvCharacterShoes>& Shoes() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterShoes>& Shoes() const { return _entries; }
    // Replaces the whole list; references to earlier elements become invalid.
    void SetShoes(std::vector<KvCharacterShoes> entries) { _entries = std::move(entries); }
};
