// GridPassengerDataSo: a passenger asset (Passengers/*.json) that level queues point to.
#pragma once

#include "game/scripts/passengers/GridPassengerInfo.h"

#include "engine/data/AssetIssue.h"

#include <optional>
#include <string>

// Wraps one passenger's info as a loadable asset: Fields maps the JSON object onto passengerInfo,
// Validate refuses an unknown colour, and the accessors read straight through.
class GridPassengerDataSo {
public:
    GridPassengerInfo passengerInfo;

    [[nodiscard]] Colors Color() const { return passengerInfo.color; }
    [[nodiscard]] bool IsVisible() const { return passengerInfo.isVisible; }
    // Returns a reference into this asset, so it must not outlive it.
    [[nodiscard]] const std::optional<std::string>& PassengerPrefab() const {
        return passengerInfo.passengerPrefab;
    }

    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const GridPassengerDataSo& asset);

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"passengerInfo", &GridPassengerDataSo::passengerInfo}};
};
