// The plain value records of the ads stand-in: formats, banner sizes and positions, requests, errors,
// paid values, rewards, response information and the initialisation report. They are small data
// records without behaviour, so they share one header rather than one file each.
#pragma once

#include "engine/util/EnumNames.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Services::Ads {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };

constexpr auto EnumEntries(AdFormat) {
    return std::array{std::pair{AdFormat::Banner, std::string_view{"Banner"}},
                      std::pair{AdFormat::Interstitial, std::string_view{"Interstitial"}},
                      std::pair{AdFormat::Rewarded, std::string_view{"Rewarded"}},
                      std::pair{AdFormat::AppOpen, std::string_view{"AppOpen"}}};
}

// Where an anchored banner sits; the numbers match the toolkit's own banner positions.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

constexpr auto EnumEntries(AdPosition) {
    return std::array{std::pair{AdPosition::Top, std::string_view{"Top"}},
                      std::pair{AdPosition::Bottom, std::string_view{"Bottom"}},
                      std::pair{AdPosition::TopLeft, std::string_view{"TopLeft"}},
                      std::pair{AdPosition::TopRight, std::string_view{"TopRight"}},
                      std::pair{AdPosition::BottomLeft, std::string_view{"BottomLeft"}},
                      std::pair{AdPosition::BottomRight, std::string_view{"BottomRight"}},
                      std::pair{AdPosition::Center, std::string_view{"Center"}}};
}

// Banner size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;

    // The standard banner, 320 x 50.
    [[nodiscard]] static constexpr AdSize Banner() { return {}; }
    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

struct AdRequest {
    std::set<std::string> keywords;
};

// Applied once before loading; recorded so tests can see what the game asked for.
struct RequestConfiguration {
    bool sameAppKeyEnabled = false;
};

enum class AdErrorCode {
    Internal = 0,
    InvalidRequest = 1,
    Network = 2,
    NoFill = 3,
    // Failures to open full-screen content.
    AdExpired = 4,
    AdAlreadyUsed = 5,
    AdDestroyed = 6,
    AnotherAdShowing = 7,
    ScriptedFailure = 8
};

constexpr auto EnumEntries(AdErrorCode) {
    return std::array{std::pair{AdErrorCode::Internal, std::string_view{"Internal"}},
                      std::pair{AdErrorCode::InvalidRequest, std::string_view{"InvalidRequest"}},
                      std::pair{AdErrorCode::Network, std::string_view{"Network"}},
                      std::pair{AdErrorCode::NoFill, std::string_view{"NoFill"}},
                      std::pair{AdErrorCode::AdExpired, std::string_view{"AdExpired"}},
                      std::pair{AdErrorCode::AdAlreadyUsed, std::string_view{"AdAlreadyUsed"}},
                      std::pair{AdErrorCode::AdDestroyed, std::string_view{"AdDestroyed"}},
                      std::pair{AdErrorCode::AnotherAdShowing, std::string_view{"AnotherAdShowing"}},
                      std::pair{AdErrorCode::ScriptedFailure, std::string_view{"ScriptedFailure"}}};
}

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;

    // The form log lines print: "Code: 3 (NoFill), Message: No ad to show."
    [[nodiscard]] std::string ToString() const {
        return "Code: " + std::to_string(static_cast<int>(code)) + " (" + Engine::EnumName(code) +
               "), Message: " + message;
    }
};

// What an impression earned: micros of the currency (1,000,000 = one unit).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapterName;

    [[nodiscard]] std::string ToString() const {
        return "{ ResponseId: " + responseId + ", Adapter: " + adapterName + " }";
    }
};

enum class AdapterState { NotReady = 0, Ready = 1 };

constexpr auto EnumEntries(AdapterState) {
    return std::array{std::pair{AdapterState::NotReady, std::string_view{"NotReady"}},
                      std::pair{AdapterState::Ready, std::string_view{"Ready"}}};
}

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
};

struct InitializationStatus {
    // By adapter name, in name order.
    std::map<std::string, AdapterStatus> adapterStatusMap;
};

} // namespace Services::Ads
