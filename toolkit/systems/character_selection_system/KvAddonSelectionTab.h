// KvAddonSelectionTab: the tab of one addon kind. Each opening builds its cells afresh from the
// previewed character's addons of that kind (padded with empty, inert cells), goes back to the selected
// character when the previewed one is locked (or shows a notice instead), and asks the manager to try
// on the worn addon of the kind, wearing the first one when none is. Each redraw offers the buy button
// under a locked addon and the select button under an unlocked one.
#pragma once

#include "toolkit/shared/tabs/KvTabPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSelectionTabElement.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterAddonButton.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

class KvAddonSelectionTab final : public KvTabPanel,
                                  public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    // Written inside the editor only.
    static constexpr std::string_view AddonDataLoadedLine = "Addon Data Loaded Dynamically";

    // Editor-set.
    KvCharacterAddonsType AddonType{};
    bool autoFetchData = true;
    // The template of one cell: its root carries a KvCharacterAddonSelectionTabElement and, to preview
    // the addon when pressed, a KvLoadCharacterAddonButton.
    std::string tabElementPrefab;
    Engine::Ref<Engine::GameObject> content;
    bool reverseToSelectedCharacterIfLocked = true;
    Engine::Ref<Engine::Text> unlockingCharacterNotification;
    Engine::Ref<KvCharacterAddonBuyButton> characterAddonBuyButton;
    Engine::Ref<KvSelectCharacterAddonButton> selectCharacterAddonButton;
    bool fillMinSlots = true;
    int minSlotsToFill = 8;

    // The cells that carry an addon, in build order.
    std::vector<Engine::Ref<KvCharacterAddonSelectionTabElement>> addons;

    void LoadCharacterAddonData();
    void InitData();
    void PerformCharacterLockStatusChecks();
    void LoadCharacterAddons();
    void AssignAddons();
    void EnableUnlockingCharacterNotification(bool state);

    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A cell from the template under the content, or null (with an error) when there is none to make.
    KvCharacterAddonSelectionTabElement* MakeCell();
};
