// KvCharacterAddonsManagerEvents: show or hide one kind's holder on a character's models.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvCharacterAddonsManagerEvents { EnableAddon = 0, DisableAddon = 1 };

constexpr auto EnumEntries(KvCharacterAddonsManagerEvents) {
    using P = std::pair<KvCharacterAddonsManagerEvents, std::string_view>;
    return std::array{P{KvCharacterAddonsManagerEvents::EnableAddon, "EnableAddon"},
                      P{KvCharacterAddonsManagerEvents::DisableAddon, "DisableAddon"}};
}
