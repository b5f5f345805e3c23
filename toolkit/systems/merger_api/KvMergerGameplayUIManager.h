// KvMergerGameplayUIManager: the gameplay interface of a merge level: the result panels of the toolkit's
// manager, plus the spawn and fight buttons and the level information. In a merge scene it is the scene's
// KvGameplayUIManager.
#pragma once

#include "toolkit/shared/ui_managers/KvGameplayUIManager.h"
#include "toolkit/shared/ui_managers/KvLevelInfoPanel.h"
#include "toolkit/systems/merger_api/KvFightButton.h"
#include "toolkit/systems/merger_api/KvMoSpawnButton.h"

#include "engine/core/Ref.h"

class KvMergerGameplayUIManager : public KvGameplayUIManager {
public:
    // Editor-set.
    Engine::Ref<KvFightButton> fightButton;
    Engine::Ref<KvMoSpawnButton> spawnButton;
    Engine::Ref<KvLevelInfoPanel> levelInfoPanel;

    // Shows both buttons and the level information.
    void EnableGameplayCanvas();
    void DisableGameplayCanvas();
    void EnableLevelInfoPanel(bool state);
    virtual void EnableFightButton(bool state);
    virtual void EnableSpawnButton(bool state);
    virtual void ActivateFightButton(bool state);
    // Interactable only when the state allows it and the points cover the price.
    virtual void ActivateSpawnButton(bool state);

private:
    // Each says which field is missing.
    [[nodiscard]] KvFightButton* Fight();
    [[nodiscard]] KvMoSpawnButton* Spawn();
};
