// OnSetEconomyEvent: runs one of two editor-bound action lists by the game's economy mode, once when it
// becomes active (the controller's current mode) and again at every announcement while it is active.
// Scenes use it to switch objects on or off by mode; an announcement while inactive is caught up at
// the next activation.
#pragma once

#include "game/scripts/level_flow/GameEconomy.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class OnSetEconomyEvent : public Engine::Behaviour {
public:
    // Editor-set.
    bool runOnEnable = true;
    Engine::Action onIAPDrivenEconomy;
    Engine::Action onAdsDrivenEconomy;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEconomySet(GameEconomy ge);
    Engine::Routine CheckGameEconomyRoutine();

    Engine::RoutineHandle _checkRoutine;
};
