// JumpPowerUpButton: marker button of the booster bar's jump booster. Nothing listens for its class; its
// action is bound to the booster bar in the scene.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class JumpPowerUpButton : public KvUIButton {};
