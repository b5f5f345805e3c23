// KvCharacterTorsoHandler: shows which torso a character model wears, and applies the full-torso rule:
// a worn full torso hides the holders of the kinds it covers, another torso shows them again. The
// requests go to the models of the torso's owner when the torso is universal, else to the wearer's.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterTorso.h"

#include <utility>
#include <vector>

class KvCharacterTorsoHandler : public KvCharacterAddonEntriesHandler<KvCharacterTorso> {
public:
    [[nodiscard]] std::vector<KvCharacterTorso>& Torso() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterTorso>& Torso() const { return _entries; }
    void SetTorso(std::vector<KvCharacterTorso> entries) { _entries = std::move(entries); }

protected:
    void OnShown(KvCharacterTorso& entry, const std::shared_ptr<KvCharacterDataSo>& characterData) override;
};
