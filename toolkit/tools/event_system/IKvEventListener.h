// A listener of one bus record type. A component implements it once for each record type it handles.
#pragma once

#include "toolkit/tools/event_system/IKvEventListenerBase.h"

namespace Korvane::Tools::Events {

template <class KvEvent> class IKvEventListener : public IKvEventListenerBase {
public:
    // The record comes by value: each listener gets its own copy.
    virtual void OnKvEvent(KvEvent kvEventData) = 0;
};

} // namespace Korvane::Tools::Events
