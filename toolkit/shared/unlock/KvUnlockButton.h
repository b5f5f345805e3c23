// KvUnlockButton: the base of buy buttons. A press pays Cost from the toolkit's points, or asks the
// subclass whether its watched-ads condition is met; only on success does it raise the ordinary button
// event, on which the item's owner unlocks the item. The owner sets the price and the ad count when it
// shows an item; the press itself refreshes neither label.
#pragma once

#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/shared/unlock/KvUnlockMedium.h"

#include "engine/core/Ref.h"

#include <string_view>

class KvUnlockButton : public KvUIButton {
public:
    static constexpr std::string_view NotEnoughPointsLine = "Not Enough Coins To Purchase";
    static constexpr std::string_view RemainingAdsLine = "Remaining Ad Count Is: {0}";
    static constexpr std::string_view PurchasedLine = "Purchase Successful using Medium {0}";

    // Editor-set, optional.
    Engine::Ref<KvCostText> costText;
    Engine::Ref<KvCostText> adCountText;
    // Trace lines in the engine log, written only inside the editor.
    bool enableEditorLogs = false;

    [[nodiscard]] KvUnlockMedium UnlockMedium() const { return _unlockMedium; }
    void SetUnlockMedium(KvUnlockMedium medium) { _unlockMedium = medium; }
    [[nodiscard]] int Cost() const { return _cost; }
    [[nodiscard]] int AdCount() const { return _adCount; }

    // True after the balance paid Cost. A negative Cost is refused: paying it would add points.
    virtual bool UnlockWithPoints();
    // The subclass's answer to whether the ads condition is met (and its record of the step).
    virtual bool UnlockWithAds() = 0;
    // These two store the value and refresh its label; subclasses that only store write the protected
    // fields.
    virtual void SetAdCount(int adCount);
    virtual void SetCost(int cost);
    virtual void UpdateCostText();
    virtual void UpdateAdCountText();

    [[nodiscard]] bool UnlockMediumIsPoints() const { return _unlockMedium == KvUnlockMedium::Points; }
    [[nodiscard]] bool UnlockMediumIsWatchAds() const { return _unlockMedium == KvUnlockMedium::WatchAds; }

protected:
    void Execute() override;

    KvUnlockMedium _unlockMedium = KvUnlockMedium::Points;
    int _cost = 0;
    int _adCount = 0;

private:
    [[nodiscard]] bool EditorLogs() const;
};
