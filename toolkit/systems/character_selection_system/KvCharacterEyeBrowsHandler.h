// KvCharacterEyeBrowsHandler: shows which eyebrows a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterEyeBrows.h"

#include <utility>
#include <vector>

// Gives typed access to the inherited entry list for eyebrows, in which each entry pairs an asset
// with its renderer. SetEyeBrows replaces the whole list and shows or hides nothing by itself.
class KvCharacterEyeBrowsHandler : public KvCharacterAddonEntriesHandler<KvCharacterEyeBrows> {
public:
    [[nodiscard]] std::vector<KvCharacterEyeBrows>& EyeBrows() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterEyeBrows>& EyeBrows() const { return _entries; }
    void SetEyeBrows(std::vector<KvCharacterEyeBrows> entries) { _entries = std::move(entries); }
};
