// The launch-time labels and the shared coin refresh.
#include "game/interactive_components/scripts/UILauncher.h"

#include "game/interactive_components/scripts/UIController.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"

#include <algorithm>
#include <string>

namespace InteractiveComponents {

// Fills the launch labels from playerData, then lets UpdateCoins replace the coin figures with the
// stored value. The label references are copied into statics first, which is what lets the static
// refresh work later without an instance.
void UILauncher::Awake() {
    InitializeUI();
}

void UILauncher::InitializeUI() {
    _menuCoinsTxt = menuCoinsTxt;
    _gameCoinsTxt = gameCoinsTxt;
    // The statics are already set here, so coins still show when there is no snapshot.
    if (!playerData) {
        Engine::Log::Error("UILauncher has no PlayerData to show", this);
        UpdateCoins();
        return;
    }
    const PlayerData& p = *playerData;
    const std::string coins = std::to_string(p.coins);
    if (Engine::Text* label = menuCoinsTxt.Get())
        label->SetText(coins);
    if (Engine::Text* label = gameCoinsTxt.Get())
        label->SetText(coins);
    // Hearts above the maximum are capped for display: 7 with a maximum of 5 shows 5.
    if (Engine::Text* label = heartsTxt.Get())
        label->SetText(std::to_string(std::min(p.hearts, p.maxHearts)));
    UIController::ShowLevels(p.currentLevel, gamelevelTxt.Get(), planeLevelsTxt, bossIcons);
    UpdateCoins();
}

void UILauncher::UpdateCoins() {
    Engine::Text* menu = _menuCoinsTxt.Get();
    // The gameplay label copies the menu label's text, so without a menu label neither is
    // refreshed.
    if (!menu)
        return;
    menu->SetText(std::to_string(Engine::Prefs::GetInt(CabinoraGameConstants::Prefs::Coins, 0)));
    if (Engine::Text* game = _gameCoinsTxt.Get())
        game->SetText(menu->GetText());
}

} // namespace InteractiveComponents
