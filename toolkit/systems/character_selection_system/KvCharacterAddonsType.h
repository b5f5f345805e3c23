// KvCharacterAddonsType: the kinds of wearable addons. No kind is 0: a kind field nobody set holds 0,
// which names no kind and matches no addon. Saves store a kind as its number.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvCharacterAddonsType {
    Torso = 1,
    Legs = 2,
    Gloves = 3,
    Hat = 4,
    Glasses = 5,
    BackPack = 6,
    Hair = 7,
    Shoes = 8,
    EyeBrows = 9
};

constexpr auto EnumEntries(KvCharacterAddonsType) {
    using P = std::pair<KvCharacterAddonsType, std::string_view>;
    return std::array{
        P{KvCharacterAddonsType::Torso, "Torso"},      P{KvCharacterAddonsType::Legs, "Legs"},
        P{KvCharacterAddonsType::Gloves, "Gloves"},    P{KvCharacterAddonsType::Hat, "Hat"},
        P{KvCharacterAddonsType::Glasses, "Glasses"},  P{KvCharacterAddonsType::BackPack, "BackPack"},
        P{KvCharacterAddonsType::Hair, "Hair"},        P{KvCharacterAddonsType::Shoes, "Shoes"},
        P{KvCharacterAddonsType::EyeBrows, "EyeBrows"}};
}

// True for the nine kinds, false for 0 and anything else a file may hold.
constexpr bool IsAddonKind(KvCharacterAddonsType kind) {
    const int value = static_cast<int>(kind);
    return value >= 1 && value <= 9;
}
