// KvEventListener: runs an editor-bound action when a KvGameEvent with its name is raised.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "toolkit/tools/event_system/KvGameEvent.h"

namespace Korvane::Tools::Events {

class KvEventListener : public Engine::Behaviour, public IKvEventListener<KvGameEvent> {
public:
    Engine::SharedText eventName;
    Engine::Action onKvGameEvent;

    void OnKvEvent(KvGameEvent kvEventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Korvane::Tools::Events
