// ExecuteEvent: a demo component that raises the KvGameEvent named in its field; bound to a button.
#pragma once

#include "engine/core/Behaviour.h"
#include "toolkit/tools/event_system/KvGameEvent.h"

namespace Korvane::Demo::Events::Scripts {

class ExecuteEvent : public Engine::Behaviour {
public:
    Engine::SharedText eventName;

    void Execute() { Korvane::Tools::Events::KvGameEvent::Trigger(eventName); }
};

} // namespace Korvane::Demo::Events::Scripts
