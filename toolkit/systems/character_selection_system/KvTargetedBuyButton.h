// KvTargetedBuyButton<T>: what the two buy buttons share: a press takes points, or counts a watched
// ad, only while the button's target exists and is still locked, so a press can never pay for nothing.
// An ad press lowers the count, writes it into the target for the run (ad counts are not saved) and
// asks the manager to sync, which redraws the open tab; the count reaching 0 unlocks.
#pragma once

#include "toolkit/shared/unlock/KvUnlockButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"

#include <memory>

template <class T> class KvTargetedBuyButton : public KvUnlockButton {
public:
    // What a tab offers under its preview: while the previewed item is locked, the buy button (when
    // there is one) priced for its target, else the select button.
    static void Offer(KvTargetedBuyButton* buy, KvUIButton* select, bool previewedIsLocked) {
        if (buy) {
            if (previewedIsLocked) {
                if (const std::shared_ptr<T> target = buy->Target()) {
                    if (buy->UnlockMediumIsPoints())
                        buy->SetCost(target->Cost());
                    else if (buy->UnlockMediumIsWatchAds())
                        buy->SetAdCount(target->AdCountToUnlock());
                }
            }
            buy->EnableButton(previewedIsLocked);
        }
        if (select)
            select->EnableButton(!previewedIsLocked);
    }

    // The item this press would buy; null when there is none.
    [[nodiscard]] virtual std::shared_ptr<T> Target() const = 0;

    bool UnlockWithPoints() override {
        const std::shared_ptr<T> target = Target();
        if (!target || !target->IsLocked())
            return false;
        return KvUnlockButton::UnlockWithPoints();
    }

    bool UnlockWithAds() override {
        const std::shared_ptr<T> target = Target();
        if (!target || !target->IsLocked())
            return false;
        _adCount -= 1;
        target->SetAdCountToUnlock(_adCount);
        KvCharacterManagerEvent::SyncData();
        return _adCount <= 0;
    }
};
