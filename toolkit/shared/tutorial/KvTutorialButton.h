// KvTutorialButton: a button that steps the tutorial. A press first raises the ordinary button event
// with itself, then the tutorial request of its action.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

#include <array>
#include <string_view>
#include <utility>

class KvTutorialButton : public KvUIButton {
public:
    enum class ButtonAction { Next = 0, Previous = 1 };
    friend constexpr auto EnumEntries(ButtonAction) {
        using P = std::pair<ButtonAction, std::string_view>;
        return std::array{P{ButtonAction::Next, "Next"}, P{ButtonAction::Previous, "Previous"}};
    }

    // Editor-set.
    ButtonAction buttonAction = ButtonAction::Next;

protected:
    // An action outside the two is an argument-out-of-range error, after the button event.
    void Execute() override;
};
