// KvUIPanelBase: a panel that can be switched on and off, with editor-bound actions on either change.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class KvUIPanelBase : public Engine::Behaviour {
public:
    Engine::Action onPanelEnable;
    Engine::Action onPanelDisable;

    virtual void EnablePanel() = 0;
    virtual void DisablePanel() = 0;
    virtual void Activate(bool state) = 0;
};
