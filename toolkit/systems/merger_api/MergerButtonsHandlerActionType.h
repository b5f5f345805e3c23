// MergerButtonsHandlerActionType: which of the merge level's buttons to check again.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Picks one button, or all of them, for a re-check, and pairs each value with its name as text.
enum class MergerButtonsHandlerActionType { CheckAllButtons = 0, CheckFightButton = 1, CheckSpawnButton = 2 };

// The parameter has no name because only its type counts, to select this overload.
constexpr auto EnumEntries(MergerButtonsHandlerActionType) {
    using P = std::pair<MergerButtonsHandlerActionType, std::string_view>;
    return std::array{P{MergerButtonsHandlerActionType::CheckAllButtons, "CheckAllButtons"},
                      P{MergerButtonsHandlerActionType::CheckFightButton, "CheckFightButton"},
                      P{MergerButtonsHandlerActionType::CheckSpawnButton, "CheckSpawnButton"}};
}
