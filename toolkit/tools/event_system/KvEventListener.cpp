/*
 * Relays named game events to an editor-style callback: while enabled it hears every KvGameEvent
 * and invokes onKvGameEvent, without arguments, only when the name equals eventName.
 */
#include "toolkit/tools/event_system/KvEventListener.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

namespace Korvane::Tools::Events {

void KvEventListener::OnEnable() {
    RegisterEvent::KvEventStartListening<KvGameEvent>(this);
}

void KvEventListener::OnDisable() {
    RegisterEvent::KvEventStopListening<KvGameEvent>(this);
}

void KvEventListener::OnKvEvent(KvGameEvent kvEventData) {
    if (!(kvEventData.EventName() == eventName))
        return;
    onKvGameEvent.Invoke();
}

} // namespace Korvane::Tools::Events
