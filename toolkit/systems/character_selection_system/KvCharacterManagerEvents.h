// KvCharacterManagerEvents: the commands of the character manager, and RefreshUI, on which the views
// redraw.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// The explicit numbers fix each command's value, so reordering the lines changes none of them.
enum class KvCharacterManagerEvents {
    LoadCharacter = 0,
    SelectCharacter = 1,
    LoadAddon = 2,
    SelectAddon = 3,
    UnlockCharacter = 4,
    UnlockAddon = 5,
    SyncData = 6,
    RefreshUI = 7,
    LoadData = 8,
    LoadAddonData = 9
};

// The argument only picks the overload by its type; its value is ignored. A new command needs a
// row here too, since nothing in this table checks it against the enum.
constexpr auto EnumEntries(KvCharacterManagerEvents) {
    using E = KvCharacterManagerEvents;
    using P = std::pair<E, std::string_view>;
    // The names are views of string literals, so they stay valid for the whole run.
    return std::array{P{E::LoadCharacter, "LoadCharacter"},
                      P{E::SelectCharacter, "SelectCharacter"},
                      P{E::LoadAddon, "LoadAddon"},
                      P{E::SelectAddon, "SelectAddon"},
                      P{E::UnlockCharacter, "UnlockCharacter"},
                      P{E::UnlockAddon, "UnlockAddon"},
                      P{E::SyncData, "SyncData"},
                      P{E::RefreshUI, "RefreshUI"},
                      P{E::LoadData, "LoadData"},
                      P{E::LoadAddonData, "LoadAddonData"}};
}
