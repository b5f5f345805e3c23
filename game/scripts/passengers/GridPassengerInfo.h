// GridPassengerInfo: one queued passenger's colour, whether it shows from the start, and its template.
#pragma once

#include "game/scripts/level_data/Colors.h"

#include "engine/data/JsonField.h"

#include <optional>
#include <string>
#include <tuple>

struct GridPassengerInfo {
    Colors color = Colors::NoColor;
    // False: the colour stays hidden until the passenger reaches the front of the queue.
    bool isVisible = true;
    std::optional<std::string> passengerPrefab;

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"color", &GridPassengerInfo::color},
                   Engine::JsonField{"isVisible", &GridPassengerInfo::isVisible},
                   Engine::JsonField{"passengerPrefab", &GridPassengerInfo::passengerPrefab}};
};
