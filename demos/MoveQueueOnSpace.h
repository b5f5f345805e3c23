// MoveQueueOnSpace: the queue demo's control. The space bar asks the queue prototype to move its line
// up, standing in for the passenger operations that would ask it in the game but are never called.
#pragma once

#include "engine/core/Behaviour.h"

class MoveQueueOnSpace : public Engine::Behaviour {
protected:
    void Update() override;
};
