// KvSceneSwitcher: loads a named scene as the only scene, for a control to bind to.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class KvSceneSwitcher : public Engine::Behaviour {
public:
    void SwitchScene(const std::string& sceneName);
};
