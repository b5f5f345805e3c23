// DemoShowWhile: keeps an object shown exactly while a condition holds (the level running, say), so
// the demo can show state it does not own without hooks into the parts it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>

class DemoShowWhile : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> target;
    std::function<bool()> condition;

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh() {
        Engine::GameObject* shown = target.Get();
        if (!shown || !condition)
            return;
        if (const bool state = condition(); shown->ActiveSelf() != state)
            shown->SetActive(state);
    }
};
