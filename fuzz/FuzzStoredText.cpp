// Text the game reads back from the store: switches ("Sound", "Haptics"), numbers, and the hearts
// timers' end moments, in every culture the engine knows (the first byte picks it). A reader either
// refuses the text with a message or gives a value; a value written out again reads back the same.
#include "fuzz/FuzzEnvironment.h"

#include "game/interactive_components/scripts/LivesTimeText.h"

#include "engine/util/Culture.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Parse.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Equal as numbers: number text writes negative zero as "0", as the platform's does.
template <class T> bool SameNumber(T a, T b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnvironment::Get().BeginInput();
    if (size == 0)
        return 0;
    const auto cultures = Engine::Culture::All();
    const Engine::Culture& culture = *cultures[data[0] % cultures.size()];
    const std::string_view text = FuzzEnvironment::Text(data + 1, size - 1);

    const Engine::ParseResult<bool> flag = Engine::ParseBool(text);
    FuzzEnvironment::Require(flag.value.has_value() == flag.error.empty(),
                             "a switch reads as both or neither");
    if (flag)
        FuzzEnvironment::Require(*Engine::ParseBool(*flag.value ? "True" : "False").value == *flag.value,
                                 "a switch does not read back");

    if (const Engine::ParseResult<int32_t> whole = Engine::ParseInt(text, culture)) {
        std::string written;
        Engine::NumberFormat::AppendSigned(written, *whole.value, "D", culture);
        const auto again = Engine::ParseInt(written, culture);
        FuzzEnvironment::Require(again && *again.value == *whole.value, "an integer does not read back");
    }
    if (const Engine::ParseResult<double> number = Engine::ParseDouble(text, culture)) {
        std::string written;
        Engine::NumberFormat::AppendDouble(written, *number.value, "R", culture);
        const auto again = Engine::ParseDouble(written, culture);
        FuzzEnvironment::Require(again && SameNumber(*again.value, *number.value),
                                 "a double does not read back");
    }
    if (const Engine::ParseResult<float> number = Engine::ParseFloat(text, culture)) {
        std::string written;
        Engine::NumberFormat::AppendFloat(written, *number.value, "R", culture);
        const auto again = Engine::ParseFloat(written, culture);
        FuzzEnvironment::Require(again && SameNumber(*again.value, *number.value),
                                 "a float does not read back");
    }

    const Engine::Culture& before = Engine::Culture::Current();
    Engine::Culture::SetCurrent(culture);
    if (const auto moment = InteractiveComponents::LivesTimeText::ReadDate(text)) {
        const std::string stored = InteractiveComponents::LivesTimeText::WriteDate(*moment);
        const auto again = InteractiveComponents::LivesTimeText::ReadDate(stored);
        FuzzEnvironment::Require(again.has_value(), "a stored end moment does not read back");
        // Stored text keeps whole seconds.
        FuzzEnvironment::Require(std::llabs(again->Ticks() - moment->Ticks()) < 10'000'000,
                                 "a stored end moment moves");
    }
    Engine::Culture::SetCurrent(before);
    return 0;
}
