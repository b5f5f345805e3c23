// KvClickToHoldEventDispatcher: editor-bindable forwarders to the press-hold input's bus record.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class KvClickToHoldEventDispatcher : public Engine::Behaviour {
public:
    void Enable();
    void Disable();
    void ChangeTag(const std::string& tag);
};
