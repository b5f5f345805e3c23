// KvEnableCharacterSelectionWindowOnEnable: asks for the character selection panel each time its
// object becomes active; with no selection interface active to hear it, the request is dropped.
#pragma once

#include "engine/core/Behaviour.h"

class KvEnableCharacterSelectionWindowOnEnable : public Engine::Behaviour {
protected:
    void OnEnable() override;
};
