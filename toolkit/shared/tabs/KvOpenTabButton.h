// KvOpenTabButton: a tab of a tab group. A click raises the ordinary button event with itself; every
// active tab group opens this button's page, and every active tab button, of any group, moves the
// highlight: exactly the pressed one is selected.
#pragma once

#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/tabs/KvOpenTabButtonEvent.h"
#include "toolkit/shared/tabs/KvTabPanel.h"
#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"

class KvOpenTabButton : public KvUIButton,
                        public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent>,
                        public Korvane::Tools::Events::IKvEventListener<KvOpenTabButtonEvent> {
public:
    // Editor-set: the highlight of this tab. Without one the tab still opens its page.
    Engine::Ref<KvSelectableObject> selectableObject;

    [[nodiscard]] KvTabPanel* TabPanelToActive() const { return _tabPanelToActive.Get(); }
    void SetTabPanelToActive(KvTabPanel* tabPanel) { _tabPanelToActive = tabPanel; }

    void OnKvEvent(KvOpenTabButtonEvent kvEventData) override;
    virtual void SetTabPanelToActivate(KvTabPanel* tabPanel);
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<KvTabPanel> _tabPanelToActive;
};
