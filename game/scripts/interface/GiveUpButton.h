// GiveUpButton: marker button that abandons the running level. The level flow ends the level as lost
// when a button of this class (or a subclass) is clicked.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class GiveUpButton : public KvUIButton {};
