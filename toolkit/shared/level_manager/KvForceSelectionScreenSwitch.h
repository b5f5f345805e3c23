// KvForceSelectionScreenSwitch: makes the next level load stop on the home screen with the character
// selection open, or not.
#pragma once

#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/level_manager/KvSwitchBase.h"

class KvForceSelectionScreenSwitch : public KvSwitchBase {
public:
    void Switch(bool status) override { KvLevelManager::SetForceOpenCharacterSelection(status); }
};
