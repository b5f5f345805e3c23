// KvCharacterLegsHandler: shows which legs a character model wears.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterLegs.h"

#include <utility>
#include <vector>

// Gives typed access to the inherited entry list for legs, in which each entry pairs an asset with
// its renderer. SetLegs drops the former entries and does no selecting of its own.
class KvCharacterLegsHandler : public KvCharacterAddonEntriesHandler<KvCharacterLegs> {
public:
    [[nodiscard]] std::vector<KvCharacterLegs>& Legs() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterLegs>& Legs() const { return _entries; }
    void SetLegs(std::vector<KvCharacterLegs> entries) { _entries = std::move(entries); }
};
