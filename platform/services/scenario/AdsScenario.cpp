// Loading the ads scenario file and picking a format's part of it.
#include "services/scenario/AdsScenario.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "services/scenario/ScenarioFile.h"

namespace Services::Scenario {

// Builds an ads scenario from a JSON file and gives access to the part for one ad format. Loading
// reads the text, decodes it and then checks the times. A failure in the first two steps yields no
// scenario, while a bad time costs only that member. The time check uses the format lookup on both
// the loaded scenario and a default one, to pair each value with its fallback.
AdFormatScenario& AdsScenario::For(Ads::AdFormat format) {
    switch (format) {
    case Ads::AdFormat::Banner:
        return banner;
    case Ads::AdFormat::Interstitial:
        return interstitial;
    case Ads::AdFormat::Rewarded:
        return rewarded;
    case Ads::AdFormat::AppOpen:
        return appOpen;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return interstitial;
}

const AdFormatScenario& AdsScenario::For(Ads::AdFormat format) const {
    // Shares the switch above; that overload only picks a member and writes nothing, so the const
    // object isn't changed.
    return const_cast<AdsScenario&>(*this).For(format);
}

std::optional<AdsScenario> AdsScenario::LoadFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = ScenarioFile::Read(file, error);
    if (!text) {
        Engine::Log::Error("Ads scenario '" + file.string() + "': " + error +
                           "; keeping the current scenario");
        return std::nullopt;
    }
    auto result = Engine::Json::TryFromText<AdsScenario>(*text);
    if (!result) {
        Engine::Log::Error("Ads scenario '" + file.string() + "': " + result.Error().what() +
                           "; keeping the current scenario");
        return std::nullopt;
    }
    AdsScenario scenario = std::move(result).Value();
    scenario.RefuseNegativeTimes(file);
    return scenario;
}

void AdsScenario::RefuseNegativeTimes(const std::filesystem::path& file) {
    // Defaults differ by format, so fallbacks come from a whole default scenario: a negative
    // expirySeconds returns to 14400 for appOpen but to 3600 for banner.
    const AdsScenario defaults;
    // The value is taken by reference so that it is corrected in place. The test is written as >=
    // 0.0 because it is false for NaN, which a test for < 0.0 would let through. Zero is accepted.
    auto check = [&](std::string_view member, double& value, double fallback) {
        // JSON holds no NaN, but a value can still be written in code; it is no time either.
        if (value >= 0.0)
            return;
        // Logged before the assignment below, while value still holds the refused number.
        Engine::Log::Error("Ads scenario '" + file.string() + "': " + std::string(member) + " is " +
                           Engine::Json::Dump(Engine::OrderedJson(value)) +
                           ", but a time in seconds is 0 or more; keeping " +
                           Engine::Json::Dump(Engine::OrderedJson(fallback)));
        value = fallback;
    };
    check("initLatency", initLatency, defaults.initLatency);
    // The names match the JSON members, so an error can say "rewarded.duration". A format left out
    // of this table would have its times go unchecked.
    const std::pair<const char*, Ads::AdFormat> formats[] = {{"banner", Ads::AdFormat::Banner},
                                                             {"interstitial", Ads::AdFormat::Interstitial},
                                                             {"rewarded", Ads::AdFormat::Rewarded},
                                                             {"appOpen", Ads::AdFormat::AppOpen}};
    for (const auto& [name, format] : formats) {
        // Must be a reference: with a copy, the corrections would be lost.
        AdFormatScenario& ad = For(format);
        const AdFormatScenario& fallback = defaults.For(format);
        const std::string prefix = std::string(name) + ".";
        check(prefix + "loadLatency", ad.loadLatency, fallback.loadLatency);
        check(prefix + "expirySeconds", ad.expirySeconds, fallback.expirySeconds);
        check(prefix + "duration", ad.duration, fallback.duration);
    }
}

} // namespace Services::Scenario
