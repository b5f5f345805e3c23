// KvOnLevelComplete: runs a scene-bound action each time a toolkit level completes, while it is active.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class KvOnLevelComplete : public Engine::Behaviour {
public:
    Engine::Action onLevelComplete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelComplete();
};
