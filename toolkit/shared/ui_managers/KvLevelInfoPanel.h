// KvLevelInfoPanel: the panel that holds the level read-out. A marker: listeners and managers know it by its
// class.
#pragma once

#include "toolkit/shared/ui/KvUIPanel.h"

class KvLevelInfoPanel : public KvUIPanel {};
