// ToolkitDemoCompletePanel: the demo's won-level panel. Next moves the toolkit's level number on before
// the panel closes, as a game's own panel would; the scene change itself is the panel's one-shot action.
#pragma once

#include "toolkit/shared/result_panels/KvLevelCompletePanel.h"

class ToolkitDemoCompletePanel : public KvLevelCompletePanel {
protected:
    void NextButtonPressed() override;
};
