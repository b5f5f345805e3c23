// Forwarding editor actions to the press-hold input.
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEventDispatcher.h"

#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"

// Wraps the record's static raisers in instance methods and keeps no state; the commands travel
// over the bus, so no reference to the input is needed.
void KvClickToHoldEventDispatcher::Enable() {
    KvClickToHoldEvent::EnableClickToHold(true);
}

void KvClickToHoldEventDispatcher::Disable() {
    KvClickToHoldEvent::EnableClickToHold(false);
}

void KvClickToHoldEventDispatcher::ChangeTag(const std::string& tag) {
    KvClickToHoldEvent::ChangeTag(tag);
}
