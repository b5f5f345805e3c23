// KvKeyHandler: a component that carries one blend-key setter.
#pragma once

#include "toolkit/shared/blend_keys/KvKeyHandlerBase.h"

#include "engine/core/Behaviour.h"

class KvKeyHandler : public Engine::Behaviour {
public:
    // Editor-set, in place.
    KvKeyHandlerBase keyHandler;

    void SetKeyValue(float value) { keyHandler.SetKeyValue(value); }
};
