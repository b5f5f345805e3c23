// KvCharacterSelectionUI: opens and closes the character selection panel on request: from the toolkit
// level manager, from whatever asks for the panel as it becomes active, and from its own panel
// buttons. It keeps listening while the panel it controls is closed.
#pragma once

#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionUIEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"

class KvCharacterSelectionUI : public KvUIPanel,
                               public Korvane::Tools::Events::IKvEventListener<KvCharacterSelectionUIEvent>,
                               public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    // Editor-set.
    Engine::Ref<KvCharacterSelectionPanel> characterSelectionPanel;

    void EnableSelectionPanel();
    // Runs the panel's one-shot action and hides it.
    void DisableSelectionPanel();

    void OnKvEvent(KvCharacterSelectionUIEvent kvEvent) override;
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The panel, or null after an error line naming this component.
    [[nodiscard]] KvCharacterSelectionPanel* Panel();
};
