/*
 * Shows the earning as a rounded whole number; without a text to write to, it logs an error and
 * changes nothing.
 */
#include "toolkit/systems/offline_earnings/OfflineEarningPanel.h"

#include "engine/core/Log.h"
#include "engine/util/Numbers.h"

void OfflineEarningPanel::SetEarningText(float earnings) {
    KvCostText* text = earningText.Get();
    if (!text) {
        Engine::Log::Error(
            "OfflineEarningPanel: " + ToString() + " has no earning text; the earning is not shown", this);
        return;
    }
    text->SetText(Engine::Numbers::RoundToInt(earnings), true);
}
