// KvLevelCompletePanelBase: a won level's result panel. While it is open it routes the Next, Restart and
// Home buttons to its handlers, which a game's panel overrides to close itself and change the scene.
// Once its close has begun it ignores them until it is shown again, so a second press during a closing
// animation cannot act twice.
#pragma once

#include "engine/core/Event.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvLevelCompletePanelBase : public KvUIPanel,
                                 public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void NextButtonPressed() = 0;
    virtual void RestartButtonPressed() = 0;
    virtual void HomeButtonPressed() = 0;

    // Called by a closing panel when its close begins.
    void BeginClose() { _closing = true; }
    [[nodiscard]] bool Closing() const { return _closing; }

private:
    Engine::Action _onNextButtonPressed;
    Engine::Action _onRestartButtonPressed;
    Engine::Action _onHomeButtonPressed;
    bool _closing = false;
};
