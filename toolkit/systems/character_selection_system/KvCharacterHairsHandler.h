// KvCharacterHairsHandler: shows which hair style a character model wears, in one of its two shapes:
// the full one while FullHair is set, the half one otherwise. The model sets FullHair from the worn
// hat before each selection.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonEntriesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterHairs.h"

#include <string_view>
#include <utility>
#include <vector>

class KvCharacterHairsHandler : public KvCharacterAddonEntriesHandler<KvCharacterHairs> {
public:
    // Written inside the editor only.
    static constexpr std::string_view NoHairMeshLine = "No Hair Mesh Found For Hair Addon With ID {0}";

    [[nodiscard]] std::vector<KvCharacterHairs>& Hairs() { return _entries; }
    [[nodiscard]] const std::vector<KvCharacterHairs>& Hairs() const { return _entries; }
    void SetHairs(std::vector<KvCharacterHairs> entries) { _entries = std::move(entries); }

    [[nodiscard]] bool FullHair() const { return _fullHair; }
    void SetFullHair(bool status) { _fullHair = status; }

    using KvCharacterAddonEntriesHandler::Select;
    void Select(const std::shared_ptr<KvCharacterAddonSo>& addonToSelect,
                const std::shared_ptr<KvCharacterDataSo>& characterData, bool fullHair) {
        SetFullHair(fullHair);
        Select(addonToSelect, characterData);
    }

protected:
    void OnShown(KvCharacterHairs& entry, const std::shared_ptr<KvCharacterDataSo>& characterData) override;

private:
    bool _fullHair = false;
};
