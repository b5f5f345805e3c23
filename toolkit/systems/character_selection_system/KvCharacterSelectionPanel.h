// KvCharacterSelectionPanel: the panel that holds the character selection screen.
#pragma once

#include "toolkit/shared/ui/KvUIPanel.h"

class KvCharacterSelectionPanel : public KvUIPanel {};
