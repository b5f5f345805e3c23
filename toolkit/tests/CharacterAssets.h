// Character and addon files for tests, written into a fresh asset root as a designer would write them:
// characters under "CharactersData/", addons under "CharactersData/Addons/". The root goes back to the
// build's assets when the folder goes.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonAsset.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

#include "engine/data/Assets.h"
#include "engine/tests/ScratchFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace KvTest {

// JSON needs the words true and false, while std::to_string on a bool would write 1 or 0.
inline std::string Flag(bool value) {
    return value ? "true" : "false";
}

// The defaults describe a locked hat with id 1 that costs 20 or 2 ads and has no owner, so a test
// sets just the fields it is about. The strings go into the JSON unescaped, so a name must hold no
// quote or backslash.
struct AddonFile {
    std::string name{};
    // Written out as the asset's "Class"; AddonAs gives null when the addon that comes back is not
    // of the type asked for.
    std::string cls = "KvCharacterHatsAddonSo";
    int id = 1;
    KvCharacterAddonsType kind = KvCharacterAddonsType::Hat;
    bool locked = true;
    bool selected = false;
    bool universal = false;
    // The owner's file name under "CharactersData/"; empty for none.
    std::string owner{};
    int cost = 20;
    int ads = 2;
    // Further members of the asset itself, written after the record ("\"IsFullTorso\": true").
    std::string extra{};
};

struct CharacterFile {
    std::string name{};
    int id = 1;
    bool locked = true;
    bool selected = false;
    int cost = 20;
    int ads = 1;
    // Addon file names under "CharactersData/Addons/"; an empty name is an unset entry.
    std::vector<std::string> addons{};
};

// Keep one alive at a time: the asset root is shared by the whole process, and the first of two to
// go would take the root away from the other. Copying is deleted for the same reason.
class CharacterAssets {
public:
    // The folder is a member, so it already exists when this body runs, although it is declared at
    // the bottom.
    CharacterAssets() { Engine::Assets::SetRoot(folder.Path()); }
    // Runs before the folder member is destroyed, so the root does not point at a removed folder.
    ~CharacterAssets() { Engine::Assets::SetRoot(CABINORA_ASSETS_DIR); }
    CharacterAssets(const CharacterAssets&) = delete;
    CharacterAssets& operator=(const CharacterAssets&) = delete;

    static std::string CharacterPath(const std::string& name) { return "CharactersData/" + name; }
    static std::string AddonPath(const std::string& name) { return "CharactersData/Addons/" + name; }

    // Builds the JSON by hand. The first closing brace ends the "CharacterAddon" record and the
    // last one ends the asset, so extra lands beside the record and not in it: {"Class": ...,
    // "CharacterAddon": {...}, "IsFullTorso": true}.
    void Add(const AddonFile& a) const {
        std::string text =
            "{\"Class\": \"" + a.cls + "\", \"CharacterAddon\": {\"Id\": " + std::to_string(a.id) +
            ", \"Icon\": \"" + a.name + "\", \"Cost\": " + std::to_string(a.cost) +
            ", \"AdCountToUnlock\": " + std::to_string(a.ads) + ", \"IsLocked\": " + Flag(a.locked) +
            ", \"IsSelected\": " + Flag(a.selected) + ", \"UniversalAddon\": " + Flag(a.universal) +
            ", \"Character\": " + (a.owner.empty() ? "null" : "\"" + CharacterPath(a.owner) + "\"") +
            ", \"AddonType\": " + std::to_string(static_cast<int>(a.kind)) + "}";
        if (!a.extra.empty())
            text += ", " + a.extra;
        folder.Write(AddonPath(a.name) + ".json", text + "}");
    }

    // Addons {"Cap", ""} become ["CharactersData/Addons/Cap", null]. An unset entry keeps its
    // place in the list instead of being dropped.
    void Add(const CharacterFile& c) const {
        std::string list;
        // Testing the text itself for the separator works because even an unset entry adds "null",
        // so the list is empty only before the first entry.
        for (const std::string& addon : c.addons)
            list += std::string(list.empty() ? "" : ", ") +
                    (addon.empty() ? "null" : "\"" + AddonPath(addon) + "\"");
        folder.Write(CharacterPath(c.name) + ".json",
                     "{\"CharacterData\": {\"Id\": " + std::to_string(c.id) + ", \"Icon\": \"" + c.name +
                         "\", \"Cost\": " + std::to_string(c.cost) +
                         ", \"AdCountToUnlock\": " + std::to_string(c.ads) +
                         ", \"IsLocked\": " + Flag(c.locked) + ", \"IsSelected\": " + Flag(c.selected) +
                         ", \"CharacterPrefab\": \"\", \"CharacterAddons\": [" + list + "]}}");
    }

    // Takes the name without ".json", which Add puts on the file. It is static and reads from
    // whichever root is set at the time of the call.
    [[nodiscard]] static std::shared_ptr<KvCharacterDataSo> Character(const std::string& name) {
        return Engine::Assets::Load<KvCharacterDataSo>(CharacterPath(name));
    }
    // The file loads as a wrapper asset and the addon is taken out of it; a wrapper that does not
    // load gives null.
    [[nodiscard]] static std::shared_ptr<KvCharacterAddonSo> Addon(const std::string& name) {
        std::shared_ptr<KvCharacterAddonAsset> asset =
            Engine::Assets::Load<KvCharacterAddonAsset>(AddonPath(name));
        return asset ? asset->Addon() : nullptr;
    }
    template <class T> [[nodiscard]] static std::shared_ptr<T> AddonAs(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Addon(name));
    }

    EngineTest::ScratchFolder folder;
};

} // namespace KvTest
