/*
 * Connects a tutorial manager to the event bus while it is active and translates each request into
 * one of four virtual operations. Derived classes supply the operations.
 */
#include "toolkit/shared/tutorial/KvTutorialManagerBase.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include <stdexcept>
#include <string>

using Korvane::Tools::Events::RegisterEvent;

// A derived class that overrides OnEnable or OnDisable must call these versions, or its listening
// no longer follows its active state.
void KvTutorialManagerBase::OnEnable() {
    RegisterEvent::KvEventStartListening<KvTutorialEvent>(this);
}

void KvTutorialManagerBase::OnDisable() {
    RegisterEvent::KvEventStopListening<KvTutorialEvent>(this);
}

void KvTutorialManagerBase::OnKvEvent(KvTutorialEvent kvEventData) {
    switch (kvEventData.TutorialEvent) {
    case KvTutorialEventType::StartTutorial:
        OnStartTutorial();
        return;
    case KvTutorialEventType::Next:
        OnNextTutorial();
        return;
    case KvTutorialEventType::Previous:
        OnPreviousTutorial();
        return;
    case KvTutorialEventType::EndTutorial:
        OnEndTutorial();
        return;
    }
    // Every case above returns, so only a value outside the enum, such as 4, reaches the throw.
    throw std::out_of_range("KvTutorialEvent: unknown request " +
                            std::to_string(static_cast<int>(kvEventData.TutorialEvent)));
}
