// JumpPowerUp: the jump booster's scene component. Arming it lights the seat blocks of the front
// passenger's colour through OnJumpPowerUpEnabled; disarming puts them out through
// OnJumpPowerUpDisabled. Declared here with what the blocks subscribe to; arming belongs with the
// booster itself.
#pragma once

#include "Scripts/Colors.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class JumpPowerUp : public Engine::Behaviour {
public:
    // The front passenger's colour when armed.
    Colors targetColor = Colors::NoColor;

    static inline Engine::Event<Colors> OnJumpPowerUpEnabled;
    static inline Engine::Event<Colors> OnJumpPowerUpDisabled;
    static inline bool jumpEnabled = false;
};
