// KvPlayButton: starts play from the home screen. A marker: the level manager and the result panels react to
// its class.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class KvPlayButton : public KvUIButton {};
