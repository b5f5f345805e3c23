// LiveLabel: a demo label that shows what its source says, every frame (a time scale, a switch's
// state), so the demo reads state it does not own without hooks into the parts it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

class LiveLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    std::function<std::string()> source;

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh() {
        if (Engine::Text* t = text.Get(); t && source)
            t->SetText(source());
    }
};
