/*
 * Prepares the label, turns a whole number into plain digits or shorthand as the caller chooses,
 * and passes the result to the text base.
 */
#include "toolkit/shared/text/KvCostText.h"

#include "toolkit/shared/misc/KvUtilities.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"

void KvCostText::SetText(int cost, bool convertToShortHand) {
    Init();
    // The error carries the cost in plain digits, whichever form was asked for.
    if (!text) {
        Engine::Log::Error("KvCostText: " + ToString() + " has no text label; the cost " +
                               Engine::ToText(cost) + " is not shown",
                           this);
        return;
    }
    UpdateText(convertToShortHand ? KvUtilities::ConvertNumberToShorthand(cost) : Engine::ToText(cost));
}
