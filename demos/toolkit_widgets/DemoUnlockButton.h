// DemoUnlockButton: the demo's buy button. Paid with points; by ads it counts one watched ad per press
// and unlocks once none is left.
#pragma once

#include "toolkit/shared/unlock/KvUnlockButton.h"

class DemoUnlockButton : public KvUnlockButton {
public:
    bool UnlockWithAds() override {
        SetAdCount(AdCount() - 1);
        return AdCount() <= 0;
    }
};
