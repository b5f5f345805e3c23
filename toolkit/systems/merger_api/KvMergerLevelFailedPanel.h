// KvMergerLevelFailedPanel: the merge game's lost-level panel. Restart reloads the level; Home reloads it
// with the home screen kept up. The level does not move on.
#pragma once

#include "toolkit/shared/result_panels/KvLevelFailedPanel.h"

class KvMergerLevelFailedPanel : public KvLevelFailedPanel {
protected:
    void RestartButtonPressed() override;
    void HomeButtonPressed() override;
};
