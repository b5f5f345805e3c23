// AdjustSdkInitializer: the start-up slot of a further attribution SDK. It does nothing; the tokens are
// set in the scene and never committed.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class AdjustSdkInitializer : public Engine::Behaviour {
public:
    std::string androidAppToken;
    std::string iosAppToken;

    void InitAdjust(const std::string& /*adjustAppToken*/) {}

protected:
    void Start() override {}
};
