// SeatLockMark: a fixed seat block shows a lock on its front. The level fixes a block at spawning by
// making it non-interactable with the locked material; the first level's rule also makes blocks
// non-interactable but keeps their colour, and those show no lock, since they open once the hint is done.
#pragma once

#include "game/scripts/seats/GridObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SeatLockMark : public Engine::Behaviour {
public:
    Engine::Ref<GridObject> block;
    Engine::Ref<Engine::GameObject> mark;

protected:
    void Start() override;
};
