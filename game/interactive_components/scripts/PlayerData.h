// PlayerData: the shared snapshot of the player's stored progress and settings, filled once at launch by
// GameLauncher and read by the interface. Nothing writes it back; later changes go to the store.
#pragma once

#include "engine/data/JsonField.h"

#include <tuple>

namespace InteractiveComponents {

struct PlayerData {
    int coins{};
    int hearts{};
    int maxHearts{};
    bool sound{};
    bool haptics{};
    int currentLevel{};

    static constexpr auto Fields = std::tuple{Engine::JsonField{"coins", &PlayerData::coins},
                                              Engine::JsonField{"hearts", &PlayerData::hearts},
                                              Engine::JsonField{"maxHearts", &PlayerData::maxHearts},
                                              Engine::JsonField{"sound", &PlayerData::sound},
                                              Engine::JsonField{"haptics", &PlayerData::haptics},
                                              Engine::JsonField{"currentLevel", &PlayerData::currentLevel}};
};

} // namespace InteractiveComponents
