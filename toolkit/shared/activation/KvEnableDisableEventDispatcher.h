// KvEnableDisableEventDispatcher: runs editor-bound actions when its object becomes active or inactive.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class KvEnableDisableEventDispatcher : public Engine::Behaviour {
public:
    Engine::Action onEnable;
    Engine::Action onDisable;

protected:
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
};
