// The calls components use to subscribe when they become active and unsubscribe when they become inactive.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

namespace Korvane::Tools::Events {

class RegisterEvent {
public:
    template <class KvEvent> static void KvEventStartListening(IKvEventListener<KvEvent>* caller) {
        KvEventManager::AddListener<KvEvent>(caller);
    }
    template <class KvEvent> static void KvEventStopListening(IKvEventListener<KvEvent>* caller) {
        KvEventManager::RemoveListener<KvEvent>(caller);
    }
};

} // namespace Korvane::Tools::Events
