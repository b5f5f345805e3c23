// MaxSdkInitializer: the start-up slot of a further mediation SDK. It does nothing; the key is set in the
// scene and never committed.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class MaxSdkInitializer : public Engine::Behaviour {
public:
    std::string sdkKey;

protected:
    void Awake() override {}
};
