// KvTutorialManagerBase: hears tutorial requests while active and hands each to its operation. A kind
// outside the four is an argument-out-of-range error that reaches the raiser.
#pragma once

#include "toolkit/shared/tutorial/KvTutorialEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"

class KvTutorialManagerBase : public Engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<KvTutorialEvent> {
public:
    void OnKvEvent(KvTutorialEvent kvEventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnStartTutorial() = 0;
    virtual void OnEndTutorial() = 0;
    virtual void OnNextTutorial() = 0;
    virtual void OnPreviousTutorial() = 0;
};
