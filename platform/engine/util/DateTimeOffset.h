// A clock time together with its offset from UTC, for text that must name its zone: ISO 8601 with
// whole seconds and a numeric offset ("2026-12-25T15:04:05+01:00").
#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DateTimeOffset {
public:
    // Offsets hold whole minutes within ±14 hours; others are clamped with a logged error.
    DateTimeOffset() = default;
    DateTimeOffset(DateTime clockTime, TimeSpan offset);

    [[nodiscard]] DateTime ClockTime() const { return _clockTime; }
    [[nodiscard]] TimeSpan Offset() const { return _offset; }
    [[nodiscard]] DateTime UtcTime() const { return _clockTime - _offset; }

    // Same instant, same offset.
    [[nodiscard]] bool operator==(const DateTimeOffset&) const = default;

    // Fractions of a second are dropped; a zero offset is written "+00:00".
    [[nodiscard]] std::string ToIso8601() const;
    // Reads "yyyy-MM-ddTHH:mm:ss[.fffffff]" then "Z", "±hh:mm" or "±hhmm"; anything else gives nothing.
    [[nodiscard]] static std::optional<DateTimeOffset> ParseIso8601(std::string_view text);

    static constexpr TimeSpan MaxOffset{14, 0, 0};

private:
    DateTime _clockTime;
    TimeSpan _offset;
};

} // namespace Engine
