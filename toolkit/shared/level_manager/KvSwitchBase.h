// KvSwitchBase: a component that a scene binds to an on/off control.
#pragma once

#include "engine/core/Behaviour.h"

class KvSwitchBase : public Engine::Behaviour {
public:
    virtual void Switch(bool status) = 0;
};
