// GameLauncher: on a fresh install writes the first-launch values into the store, then copies the
// stored progress and settings into the shared PlayerData. It runs in its creation step, so build it
// before any component that reads PlayerData in its own (the interface launcher): creation steps run
// in creation order.
#pragma once

#include "game/interactive_components/scripts/DefaultPlayerData.h"
#include "game/interactive_components/scripts/PlayerData.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <string_view>

namespace InteractiveComponents {

class GameLauncher : public Engine::Behaviour {
public:
    // Editor-set.
    std::shared_ptr<PlayerData> playerData;
    DefaultPlayerData defaultPlayerData;

    // The stored progress level, 0 when absent. The setter writes without an explicit save.
    [[nodiscard]] static int CurrentLevel();
    static void SetCurrentLevel(int level);

    void UpdatePlayerData();

protected:
    void Awake() override;

private:
    void WriteFirstLaunchValues() const;
    // A stored switch as a boolean. Text the strict parse rejects (empty, or edited outside the game)
    // reads as on, with a warning, so a damaged setting never stops the launch.
    [[nodiscard]] bool ReadSwitch(std::string_view key) const;
};

} // namespace InteractiveComponents
