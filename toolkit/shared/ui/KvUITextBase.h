// KvUITextBase: a label that shows prefix + value + suffix.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

class KvUITextBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    std::string prefix;
    std::string suffix;

protected:
    void Start() override { Init(); }
    virtual void UpdateText(std::string_view textToUpdate);
    // Takes the label on this object when none was set.
    void Init();
};
