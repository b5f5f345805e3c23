// Emojis: the emotes a waiting passenger can show over its head.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class Emojis { Angry = 0, Sad = 1, Astonished = 2 };

constexpr auto EnumEntries(Emojis) {
    using P = std::pair<Emojis, std::string_view>;
    return std::array{P{Emojis::Angry, "Angry"}, P{Emojis::Sad, "Sad"}, P{Emojis::Astonished, "Astonished"}};
}
