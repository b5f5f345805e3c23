// KvCharacterSelectionPanelButton: opens or closes the character selection panel; a toggle button
// flips which one its next press does. The selection interface and this button both hear the press,
// newest subscriber first: a button that subscribed after the interface flips before the interface
// reads it.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvCharacterSelectionPanelButton final
    : public KvUIButton,
      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    // Editor-set.
    bool OpenPanel = false;
    bool ToggleButton = false;

    void SetOpenPanel(bool openPanel) { OpenPanel = openPanel; }

    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
