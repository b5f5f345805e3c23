// BezierCurveEventType: what a BezierCurveEvent asks of its flier.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class BezierCurveEventType { Setup = 0, Stop = 1 };

constexpr auto EnumEntries(BezierCurveEventType) {
    using P = std::pair<BezierCurveEventType, std::string_view>;
    return std::array{P{BezierCurveEventType::Setup, "Setup"}, P{BezierCurveEventType::Stop, "Stop"}};
}
