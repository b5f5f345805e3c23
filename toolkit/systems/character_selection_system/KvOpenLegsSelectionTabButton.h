// KvOpenLegsSelectionTabButton: the tab button of the legs tab of the selection screen; it names the button
// in scenes, and nothing tells it apart from any other tab button.
#pragma once

#include "toolkit/shared/tabs/KvOpenTabButton.h"

class KvOpenLegsSelectionTabButton : public KvOpenTabButton {};
