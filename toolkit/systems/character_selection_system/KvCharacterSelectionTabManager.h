// KvCharacterSelectionTabManager: the selection screen's tab group. On each redraw it shows the tab
// button of every addon kind the previewed character has, and hides the others.
#pragma once

#include "toolkit/shared/tabs/KvTabManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvCharacterSelectionTabManager final
    : public KvTabManager,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    void RefreshUI();
    // Shows or hides the first tab button that opens this kind's addon tab.
    void EnableTabButton(KvCharacterAddonsType addonType, bool state);

    using KvTabManager::OnKvEvent;
    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
