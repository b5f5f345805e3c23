// KvNextButton: leaves a won level for the next one. A marker: the level manager and the result panels react
// to its class.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class KvNextButton : public KvUIButton {};
