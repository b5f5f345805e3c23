// KvMergerLevelCompletePanel: the merge game's won-level panel. Next moves the level on and loads the next
// level's scene; Restart reloads this one; Home moves on like Next and keeps the home screen up. Each
// change of scene runs when the panel's close has ended.
#pragma once

#include "toolkit/shared/result_panels/KvLevelCompletePanel.h"

class KvMergerLevelCompletePanel : public KvLevelCompletePanel {
protected:
    void NextButtonPressed() override;
    void RestartButtonPressed() override;
    void HomeButtonPressed() override;
};
