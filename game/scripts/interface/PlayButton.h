// PlayButton: marker button of the menu's Play button. The level flow starts the built level when a
// button of this class (or a subclass) is clicked.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class PlayButton : public KvUIButton {};
