// LivesTimeText: the two kinds of time text the hearts use. Remaining spans are shown as minutes and
// seconds; the timers' end moments are stored as date text so they run on across launches.
//
// Stored dates are written in one fixed form, ISO 8601 with whole seconds and the local UTC offset
// ("2026-12-25T15:04:05+01:00"), so a change of the device's language or region cannot break them.
// Reading also takes the current culture's general date-and-time form, which earlier builds wrote.
#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace InteractiveComponents {

class LivesTimeText {
public:
    // "{0:00}:{1:00}" with the span's minutes and seconds components; hours are not shown. A span
    // below zero (the frame after an end passed) reads "00:00".
    [[nodiscard]] static std::string Remaining(Engine::TimeSpan remaining);

    // A local wall-clock moment as stored text.
    [[nodiscard]] static std::string WriteDate(Engine::DateTime localTime);
    // Stored text back to a local wall-clock moment: the ISO form (moved into the current local offset
    // when the offset changed since it was written), else the current culture's general form.
    // Nothing when neither reads.
    [[nodiscard]] static std::optional<Engine::DateTime> ReadDate(std::string_view text);
};

} // namespace InteractiveComponents
