// KvLevelFailedPanelBase: a lost (or drawn) level's result panel. While it is open it routes the Restart
// and Home buttons to its handlers; once its close has begun it ignores them until it is shown again.
#pragma once

#include "engine/core/Event.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvLevelFailedPanelBase : public KvUIPanel,
                               public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void RestartButtonPressed() = 0;
    virtual void HomeButtonPressed() = 0;

    // Called by a closing panel when its close begins.
    void BeginClose() { _closing = true; }
    [[nodiscard]] bool Closing() const { return _closing; }

private:
    Engine::Action _onRestartButtonPressed;
    Engine::Action _onHomeButtonPressed;
    bool _closing = false;
};
