// Forwarding editor actions to the press-hold input.
#include "Tools/Camera Tools/Click And Hold/KvClickToHoldEventDispatcher.h"

#include "Tools/Camera Tools/Click And Hold/KvClickToHoldEvent.h"

// Passes editor actions straight on to the static calls of KvClickToHoldEvent. It keeps no state,
// so enabling twice sends the same request twice.
void KvClickToHoldEventDispatcher::Enable() {
    KvClickToHoldEvent::EnableClickToHold(true);
}

void KvClickToHoldEventDispatcher::Disable() {
    KvClickToHoldEvent::EnableClickToHold(false);
}

void KvClickToHoldEventDispatcher::ChangeTag(const std::string& tag) {
    KvClickToHoldEvent::ChangeTag(tag);
}
