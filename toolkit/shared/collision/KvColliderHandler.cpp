// The bus side of the collider switch.
#include "toolkit/shared/collision/KvColliderHandler.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include <stdexcept>
#include <string>

using Korvane::Tools::Events::RegisterEvent;

// Bus requests reach this switch only while it is enabled; direct calls to the base methods do not
// depend on that.
void KvColliderHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<ColliderHandlerEvent>(this);
}

void KvColliderHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<ColliderHandlerEvent>(this);
}

void KvColliderHandler::OnKvEvent(ColliderHandlerEvent kvEvent) {
    // Compares identity, not name, so two objects that share a name stay separate. A record with a
    // null object matches no switch.
    if (kvEvent.obj.Get() != &GetGameObject())
        return;
    switch (kvEvent.eventType) {
    case ColliderHandlerEventType::EnableCollider:
        EnableCollider();
        return;
    case ColliderHandlerEventType::DisableCollider:
        DisableCollier();
        return;
    case ColliderHandlerEventType::EnableTrigger:
        SetTrigger(true);
        return;
    case ColliderHandlerEventType::DisableTrigger:
        SetTrigger(false);
        return;
    }
    // Each case above returns, so only a value outside the enumerators gets here; a cast from 4
    // gives "unknown event type 4".
    throw std::out_of_range("ColliderHandlerEvent: unknown event type " +
                            std::to_string(static_cast<int>(kvEvent.eventType)));
}
