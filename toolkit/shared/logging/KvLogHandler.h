// KvLogHandler: switches the whole engine log on or off when it is created. Off silences every line of
// the process, errors included, until something switches the log again.
#pragma once

#include "engine/core/Behaviour.h"

class KvLogHandler : public Engine::Behaviour {
public:
    // Editor-set.
    bool enableLogs = true;

protected:
    void Awake() override;
};
