// Remaining-time labels and the stored form of the hearts timers' end moments.
#include "game/interactive_components/scripts/LivesTimeText.h"

#include "engine/util/Culture.h"
#include "engine/util/DateTimeOffset.h"
#include "engine/util/Format.h"
#include "engine/util/WallClock.h"

namespace InteractiveComponents {

// Without the clamp a span of -5 seconds would give a negative seconds part. 29 minutes 5 seconds
// reads "29:05".
std::string LivesTimeText::Remaining(Engine::TimeSpan remaining) {
    if (remaining < Engine::TimeSpan::Zero())
        remaining = Engine::TimeSpan::Zero();
    return Engine::Format("{0:00}:{1:00}", remaining.Minutes(), remaining.Seconds());
}

std::string LivesTimeText::WriteDate(Engine::DateTime localTime) {
    return Engine::DateTimeOffset(localTime, Engine::WallClock::LocalOffset()).ToIso8601();
}

std::optional<Engine::DateTime> LivesTimeText::ReadDate(std::string_view text) {
    // Going through UTC keeps the same instant: "15:04:05+01:00" is 14:04:05 UTC, which reads as
    // 16:04:05 once the device is at +02:00. Text in the older form carries no offset and is taken
    // as local time.
    if (const auto iso = Engine::DateTimeOffset::ParseIso8601(text))
        return iso->UtcTime() + Engine::WallClock::LocalOffset();
    return Engine::DateTime::Parse(text, Engine::Culture::Current());
}

} // namespace InteractiveComponents
