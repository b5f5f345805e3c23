// KvCharacterAddonEntriesHandler<Entry>: the walk every handler makes over its entries. An entry is a
// small record with `addon` (the kind's asset) and `DisplayObject()` (the object switched). An entry
// without an addon never matches, and one without a display object is passed over.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

#include <memory>
#include <utility>
#include <vector>

template <class Entry> class KvCharacterAddonEntriesHandler : public KvCharacterAddonHandler {
public:
    using AddonType = typename decltype(Entry::addon)::element_type;

    void Select(const std::shared_ptr<KvCharacterAddonSo>& addonToSelect,
                const std::shared_ptr<KvCharacterDataSo>& characterData) override {
        Walk(addonToSelect.get(), [&](Entry& entry) { OnShown(entry, characterData); });
    }

    void ReplaceAssetsWithPlayerData(const KvCharacterDataSo& characterData) override {
        const auto own = characterData.GetCharacterAddons(AddonType::Kind);
        for (Entry& entry : _entries) {
            if (!entry.addon)
                continue;
            const int id = entry.addon->Id();
            for (const std::shared_ptr<KvCharacterAddonSo>& addon : own)
                if (addon->Id() == id)
                    if (auto typed = std::dynamic_pointer_cast<AddonType>(addon))
                        entry.addon = std::move(typed);
        }
    }

protected:
    // What a handler does for an entry it has just shown; most do nothing more.
    virtual void OnShown(Entry&, const std::shared_ptr<KvCharacterDataSo>&) {}

    template <class F> void Walk(const KvCharacterAddonSo* addon, F&& onShown) {
        for (Entry& entry : _entries) {
            Engine::GameObject* shown = entry.DisplayObject();
            if (!shown)
                continue;
            if (addon && entry.addon.get() == addon) {
                EnableObject(shown);
                onShown(entry);
            } else {
                DisableObject(shown);
            }
        }
    }

    std::vector<Entry> _entries;
};
