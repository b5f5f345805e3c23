// KvForceHomeScreenSwitch: makes the next level load stop on the home screen, or not.
#pragma once

#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/level_manager/KvSwitchBase.h"

class KvForceHomeScreenSwitch : public KvSwitchBase {
public:
    void Switch(bool status) override { KvLevelManager::SetForceHomeScreen(status); }
};
