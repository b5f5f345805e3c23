// KvTutorialEvent: a request to every active tutorial manager: start, step forward or back, or end.
#pragma once

#include "toolkit/shared/tutorial/KvTutorialEventType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

struct KvTutorialEvent {
    KvTutorialEvent() = default;
    explicit KvTutorialEvent(KvTutorialEventType tutorialEvent) : TutorialEvent(tutorialEvent) {}

    KvTutorialEventType TutorialEvent = KvTutorialEventType::StartTutorial;

    // One shared instance carries each request raised through Trigger, so its kind is only that of
    // the latest one.
    static KvTutorialEvent _e;

    static void StartTutorial() { Trigger(KvTutorialEventType::StartTutorial); }
    static void Next() { Trigger(KvTutorialEventType::Next); }
    static void Previous() { Trigger(KvTutorialEventType::Previous); }
    static void EndTutorial() { Trigger(KvTutorialEventType::EndTutorial); }
    static void Trigger(KvTutorialEventType kind) {
        // Handlers take the event by value, so a request raised inside a handler overwrites this
        // instance without changing the copy that handler holds.
        _e.TutorialEvent = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined outside the struct because the type is still incomplete within its own body; inline lets
// many sources include it.
inline KvTutorialEvent KvTutorialEvent::_e{};
