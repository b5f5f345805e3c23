// KvHomeButton: goes back to the home screen from a result panel. A marker: the level manager and the result
// panels react to its class.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class KvHomeButton : public KvUIButton {};
