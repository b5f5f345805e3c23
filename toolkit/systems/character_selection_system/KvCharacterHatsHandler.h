// KvCharacterHatsHandler: shows which hat a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterHats.h"

#include <utility>
#include <vector>

// Gives typed access to the inherited entry list for hats, whose entries hold the scene object
// directly. SetHats takes its list by value, so a caller can move one in.
class KvCharacterHatsHandler : public KvCharacterAddonEntriesHandler<KvCharacterHats> {
public:
    [[nodiscard]] std::vector<KvCharacterHats>& Hats() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterHats>& Hats() const { return _entries; }
    void SetHats(std::vector<KvCharacterHats> entries) { _entries = std::move(entries); }
};
