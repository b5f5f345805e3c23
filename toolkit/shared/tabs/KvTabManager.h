// KvTabManager: a panel holding tab pages and the buttons that open them. Any tab button's press opens
// that button's page and hides this group's other pages; the group does not ask whether the button or
// the page is its own, so every active group follows every press. A moment after the group becomes
// active it presses its default tab through the bus, as a player would.
#pragma once

#include "toolkit/shared/tabs/KvOpenTabButton.h"
#include "toolkit/shared/tabs/KvTabPanel.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

class KvTabManager : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static constexpr std::string_view TriggerDefaultActiveButtonCall = "TriggerDefaultActiveButton";

    // Editor-set, or filled by AssignTabButtons / AssignTabPanels. The group itself never reads the
    // buttons; derived groups do.
    std::vector<Engine::Ref<KvOpenTabButton>> tabButtons;
    std::vector<Engine::Ref<KvTabPanel>> tabPanels;
    Engine::Ref<KvOpenTabButton> defaultActiveButton;
    // Seconds of scaled time.
    float defaultActiveButtonTriggerDelay = 1.0f;

    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    virtual void TriggerDefaultActiveButton();
    // Shows the page, then hides every other page of this group.
    virtual void OpenTab(KvTabPanel* tabPanel);
    // Every tab page (or tab button) on this object and its active descendants, in hierarchy order.
    virtual void AssignTabPanels();
    virtual void AssignTabButtons();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
