// ExpansionPowerUpButton: marker button of the booster bar's expand booster. Nothing listens for its class;
// its action is bound in the scene, and a press raises the button event like every toolkit button.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class ExpansionPowerUpButton : public KvUIButton {};
