// KvCharacterSelectionTab: the character tab. Opening it previews a character (the one previewed last,
// else the selected one); each redraw offers the buy button under a locked preview, with its price or
// ad count, and the select button under an unlocked one.
#pragma once

#include "toolkit/shared/tabs/KvTabPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"

class KvCharacterSelectionTab final
    : public KvTabPanel,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    // Editor-set; either may be unset.
    Engine::Ref<KvCharacterBuyButton> characterBuyButton;
    Engine::Ref<KvSelectCharacterButton> selectCharacterButton;

    void LoadCharacterData();

    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
