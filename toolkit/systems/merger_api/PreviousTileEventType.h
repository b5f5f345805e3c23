// PreviousTileEventType: what a tile-chain request asks of the link it addresses.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Tells four link requests apart, one setting the previous tile and three about the agent, and
// gives each its name as text.
enum class PreviousTileEventType { SetPreviousTile = 0, SetAgent = 1, PauseAgent = 2, UnPauseAgent = 3 };

// The value passed in is ignored; its type alone selects this table.
constexpr auto EnumEntries(PreviousTileEventType) {
    using P = std::pair<PreviousTileEventType, std::string_view>;
    return std::array{P{PreviousTileEventType::SetPreviousTile, "SetPreviousTile"},
                      P{PreviousTileEventType::SetAgent, "SetAgent"},
                      P{PreviousTileEventType::PauseAgent, "PauseAgent"},
                      P{PreviousTileEventType::UnPauseAgent, "UnPauseAgent"}};
}
