// Loading the ads scenario file and picking a format's part of it.
#include "services/scenario/AdsScenario.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "services/scenario/ScenarioFile.h"

namespace Services::Scenario {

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
    return interstitial;
}

const AdFormatScenario& AdsScenario::For(Ads::AdFormat format) const {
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
    return std::move(result).Value();
}

} // namespace Services::Scenario
