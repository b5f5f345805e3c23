// KvTutorialBase: one step of a tutorial: what it does when run and how it undoes that when it ends.
#pragma once

#include "engine/core/Behaviour.h"

class KvTutorialBase : public Engine::Behaviour {
public:
    void Run() { Execute(); }
    void End() { OnEnd(); }

protected:
    virtual void Execute() = 0;
    virtual void OnEnd() = 0;
};
