// KvLevelInfo: shows the toolkit's level number once, when it starts ("Level-3").
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

class KvLevelInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> levelTxt;
    std::string prefix{DefaultPrefix};

    static constexpr const char* DefaultPrefix = "Level-";

protected:
    void Start() override;
};
