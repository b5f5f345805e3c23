// Ease: the shapes a tween's progress can follow. One default (see Tween::DefaultEase) is used
// wherever a tween does not name its own.
//
// The Flash family blinks between the start and the target three times (start -> target -> start
// -> target) and always ends on the target; the In/Out/InOut variants shape each blink with a
// quadratic ease of that kind.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

constexpr auto EnumEntries(Ease) {
    using P = std::pair<Ease, std::string_view>;
    return std::array{
        P{Ease::Linear, "Linear"},
        P{Ease::InSine, "InSine"},
        P{Ease::OutSine, "OutSine"},
        P{Ease::InOutSine, "InOutSine"},
        P{Ease::InQuad, "InQuad"},
        P{Ease::OutQuad, "OutQuad"},
        P{Ease::InOutQuad, "InOutQuad"},
        P{Ease::InCubic, "InCubic"},
        P{Ease::OutCubic, "OutCubic"},
        P{Ease::InOutCubic, "InOutCubic"},
        P{Ease::InQuart, "InQuart"},
        P{Ease::OutQuart, "OutQuart"},
        P{Ease::InOutQuart, "InOutQuart"},
        P{Ease::InQuint, "InQuint"},
        P{Ease::OutQuint, "OutQuint"},
        P{Ease::InOutQuint, "InOutQuint"},
        P{Ease::InExpo, "InExpo"},
        P{Ease::OutExpo, "OutExpo"},
        P{Ease::InOutExpo, "InOutExpo"},
        P{Ease::InCirc, "InCirc"},
        P{Ease::OutCirc, "OutCirc"},
        P{Ease::InOutCirc, "InOutCirc"},
        P{Ease::InElastic, "InElastic"},
        P{Ease::OutElastic, "OutElastic"},
        P{Ease::InOutElastic, "InOutElastic"},
        P{Ease::InBack, "InBack"},
        P{Ease::OutBack, "OutBack"},
        P{Ease::InOutBack, "InOutBack"},
        P{Ease::InBounce, "InBounce"},
        P{Ease::OutBounce, "OutBounce"},
        P{Ease::InOutBounce, "InOutBounce"},
        P{Ease::Flash, "Flash"},
        P{Ease::InFlash, "InFlash"},
        P{Ease::OutFlash, "OutFlash"},
        P{Ease::InOutFlash, "InOutFlash"},
    };
}

} // namespace Engine
