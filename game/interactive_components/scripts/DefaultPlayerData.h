// DefaultPlayerData: what a fresh install starts with. Every value comes from the scene (or the
// Player/DefaultPlayerData asset it reads); maxHearts is stored only here, at the first launch.
#pragma once

#include "engine/data/JsonField.h"

#include <tuple>

namespace InteractiveComponents {

struct DefaultPlayerData {
    int coins{};
    int hearts{};
    int maxHearts{};
    bool sound{};
    bool haptics{};
    int currentLevel{};
    int freezePower{};
    int jumpPower{};
    int expandPower{};

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"coins", &DefaultPlayerData::coins},
                   Engine::JsonField{"hearts", &DefaultPlayerData::hearts},
                   Engine::JsonField{"maxHearts", &DefaultPlayerData::maxHearts},
                   Engine::JsonField{"sound", &DefaultPlayerData::sound},
                   Engine::JsonField{"haptics", &DefaultPlayerData::haptics},
                   Engine::JsonField{"currentLevel", &DefaultPlayerData::currentLevel},
                   Engine::JsonField{"freezePower", &DefaultPlayerData::freezePower},
                   Engine::JsonField{"jumpPower", &DefaultPlayerData::jumpPower},
                   Engine::JsonField{"expandPower", &DefaultPlayerData::expandPower}};
};

} // namespace InteractiveComponents
