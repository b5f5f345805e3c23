// UILauncher: fills the coin, heart and level labels once at launch from the PlayerData snapshot, and
// keeps the two coin labels so that every coin change can refresh them through the static UpdateCoins
// without holding an instance. Build it after GameLauncher: both work in their creation step, and the
// launcher must have filled PlayerData first.
#pragma once

#include "game/interactive_components/scripts/PlayerData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace InteractiveComponents {

class UILauncher : public Engine::Behaviour {
public:
    // Editor-set.
    std::shared_ptr<PlayerData> playerData;
    Engine::Ref<Engine::Text> menuCoinsTxt;
    Engine::Ref<Engine::Text> gameCoinsTxt;
    Engine::Ref<Engine::Text> heartsTxt;
    std::vector<Engine::Ref<Engine::Text>> planeLevelsTxt;
    std::vector<Engine::Ref<Engine::GameObject>> bossIcons;
    Engine::Ref<Engine::Text> gamelevelTxt;

    void InitializeUI();

    // Copies the stored "Coins" into the menu coin label and that label's text into the gameplay one.
    // Every writer of "Coins" saves the store and then calls this.
    static void UpdateCoins();

protected:
    void Awake() override;

private:
    static inline Engine::Ref<Engine::Text> _menuCoinsTxt;
    static inline Engine::Ref<Engine::Text> _gameCoinsTxt;
};

} // namespace InteractiveComponents
