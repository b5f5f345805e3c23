// KvCostText: a label showing a number (a price, an ad count, an amount earned), plain or in the
// toolkit's shorthand, between its prefix and suffix.
#pragma once

#include "toolkit/shared/ui/KvUITextBase.h"

class KvCostText : public KvUITextBase {
public:
    virtual void SetText(int cost, bool convertToShortHand);
};
