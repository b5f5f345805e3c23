// OfflineEarningPanel: the panel that shows what the time away earned, in shorthand.
#pragma once

#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/ui/KvUIPanel.h"

#include "engine/core/Ref.h"

class OfflineEarningPanel : public KvUIPanel {
public:
    Engine::Ref<KvCostText> earningText;

    // Rounded to the nearest whole point, halves to the even neighbour.
    void SetEarningText(float earnings);
};
