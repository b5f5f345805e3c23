// What the ads stand-in does, per format: whether a load fills, how long it takes, when a loaded ad
// expires, whether a show opens, how a rewarded ad ends and how long an ad stays on screen. Tests set
// it in code; the app reads it from the JSON file given with --ads:
//
//     { "initLatency": 0.1,
//       "interstitial": { "fill": true, "loadLatency": 0.5, "duration": 5 },
//       "rewarded": { "show": "open", "reward": "closedWithoutReward" },
//       "appOpen": { "fill": false } }
//
// Members left out keep the defaults below; "show" is "open" or "failToOpen", "reward" is "earned" or
// "closedWithoutReward" (any letter case). A negative time (a latency, an expiry, a duration) is refused
// with an error and that member keeps its default: a duration below zero would otherwise read as "wait
// for Close()" and hold a headless run behind the ad for ever. An ad behaves as the scenario said when
// it was loaded.
#pragma once

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonField.h"
#include "engine/util/EnumNames.h"
#include "services/ads/AdTypes.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace Services::Scenario {

enum class ShowOutcome { Open = 0, FailToOpen = 1 };

constexpr auto EnumEntries(ShowOutcome) {
    return std::array{std::pair{ShowOutcome::Open, std::string_view{"Open"}},
                      std::pair{ShowOutcome::FailToOpen, std::string_view{"FailToOpen"}}};
}

enum class RewardOutcome { Earned = 0, ClosedWithoutReward = 1 };

constexpr auto EnumEntries(RewardOutcome) {
    return std::array{std::pair{RewardOutcome::Earned, std::string_view{"Earned"}},
                      std::pair{RewardOutcome::ClosedWithoutReward, std::string_view{"ClosedWithoutReward"}}};
}

struct AdFormatScenario {
    bool fill = true;
    // Real seconds from the load call to its completion.
    double loadLatency = 0.5;
    // Real seconds after loading when the ad can no longer be shown.
    double expirySeconds = 3600.0;
    ShowOutcome show = ShowOutcome::Open;
    RewardOutcome reward = RewardOutcome::Earned;
    // Real seconds the ad stays on screen before it closes by itself; 0 waits for Close().
    double duration = 5.0;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
    std::int64_t paidValueMicros = 1000;
    std::string currencyCode = "USD";

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"fill", &AdFormatScenario::fill},
                   Engine::JsonField{"loadLatency", &AdFormatScenario::loadLatency},
                   Engine::JsonField{"expirySeconds", &AdFormatScenario::expirySeconds},
                   Engine::JsonField{"show", &AdFormatScenario::show},
                   Engine::JsonField{"reward", &AdFormatScenario::reward},
                   Engine::JsonField{"duration", &AdFormatScenario::duration},
                   Engine::JsonField{"rewardType", &AdFormatScenario::rewardType},
                   Engine::JsonField{"rewardAmount", &AdFormatScenario::rewardAmount},
                   Engine::JsonField{"paidValueMicros", &AdFormatScenario::paidValueMicros},
                   Engine::JsonField{"currencyCode", &AdFormatScenario::currencyCode}};
};

struct AdsScenario {
    // Real seconds from Initialize to its completion.
    double initLatency = 0.1;
    // Adapter name -> ready, as the initialisation report lists them.
    std::map<std::string, bool> adapters{{"StandInAdapter", true}};
    AdFormatScenario banner;
    AdFormatScenario interstitial;
    AdFormatScenario rewarded;
    // App-open ads keep longer than the other formats.
    AdFormatScenario appOpen{.expirySeconds = 4 * 3600.0};

    [[nodiscard]] AdFormatScenario& For(Ads::AdFormat format);
    [[nodiscard]] const AdFormatScenario& For(Ads::AdFormat format) const;

    // The file's scenario, or nothing with a logged error naming the file and the member at fault.
    [[nodiscard]] static std::optional<AdsScenario> LoadFile(const std::filesystem::path& file);
    // Puts each negative time back to its default, one error line naming the file and member for each.
    void RefuseNegativeTimes(const std::filesystem::path& file);

    static constexpr auto Fields = std::tuple{Engine::JsonField{"initLatency", &AdsScenario::initLatency},
                                              Engine::JsonField{"adapters", &AdsScenario::adapters},
                                              Engine::JsonField{"banner", &AdsScenario::banner},
                                              Engine::JsonField{"interstitial", &AdsScenario::interstitial},
                                              Engine::JsonField{"rewarded", &AdsScenario::rewarded},
                                              Engine::JsonField{"appOpen", &AdsScenario::appOpen}};
};

// Outcomes read and write by name rather than number, so a scenario file says what it means.
template <class E> struct NamedEnumJsonCodec {
    static void Write(Engine::OrderedJson& out, E value) { out = Engine::EnumName(value); }
    static void Read(const Engine::OrderedJson& in, E& value, const Engine::JsonPath& path) {
        if (!in.is_string())
            Engine::JsonDetail::Mismatch(path, "string", in);
        const auto parsed = Engine::EnumFromName<E>(in.get_ref<const std::string&>(), true);
        if (!parsed) {
            std::string names;
            for (E known : Engine::EnumValues<E>())
                names += (names.empty() ? "" : ", ") + Engine::EnumName(known);
            throw Engine::JsonError(path.ToString(), "expected one of " + names + ", got \"" +
                                                         in.get_ref<const std::string&>() + "\"");
        }
        value = *parsed;
    }
};

} // namespace Services::Scenario

template <>
struct Engine::JsonCodec<Services::Scenario::ShowOutcome>
    : Services::Scenario::NamedEnumJsonCodec<Services::Scenario::ShowOutcome> {};
template <>
struct Engine::JsonCodec<Services::Scenario::RewardOutcome>
    : Services::Scenario::NamedEnumJsonCodec<Services::Scenario::RewardOutcome> {};
