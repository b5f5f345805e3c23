/*
 * A press runs the payment step for the current medium and raises the button event only if that
 * step succeeds. Points are paid here, while the ads condition is left to the subclass. A failed
 * step ends the press with no event, so listeners can take the event as proof of payment.
 */
#include "toolkit/shared/unlock/KvUnlockButton.h"

#include "toolkit/shared/game_manager/KvGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/util/Format.h"

bool KvUnlockButton::EditorLogs() const {
    return enableEditorLogs && Engine::Log::InsideEditor();
}

void KvUnlockButton::Execute() {
    switch (_unlockMedium) {
    case KvUnlockMedium::Points:
        if (!UnlockWithPoints()) {
            // A negative cost has already logged its own error, so the line about too few points
            // would mislead.
            if (_cost >= 0 && EditorLogs())
                Engine::Log::Info(NotEnoughPointsLine, &GetGameObject());
            return;
        }
        break;
    case KvUnlockMedium::WatchAds:
        if (!UnlockWithAds()) {
            // _adCount is read after UnlockWithAds, so a change the subclass made to it shows in
            // the line.
            if (EditorLogs())
                Engine::Log::Info(Engine::Format(RemainingAdsLine, _adCount), &GetGameObject());
            return;
        }
        break;
    default:
        return;
    }
    if (EditorLogs())
        Engine::Log::Info(Engine::Format(PurchasedLine, _unlockMedium));
    KvUIButtonEvent::Triggered(this);
}

bool KvUnlockButton::UnlockWithPoints() {
    if (_cost < 0) {
        Engine::Log::Error(
            Engine::Format("KvUnlockButton: {0} has a negative cost ({1}); nothing is unlocked", ToString(),
                           _cost),
            this);
        return false;
    }
    const int points = KvGameManager::Points();
    if (points < _cost)
        return false;
    // A balance equal to the cost is enough: 50 points at cost 50 leave 0, while 49 are refused
    // and stay untouched.
    KvGameManager::SetPoints(points - _cost);
    return true;
}

void KvUnlockButton::SetAdCount(int adCount) {
    _adCount = adCount;
    UpdateAdCountText();
}

void KvUnlockButton::SetCost(int cost) {
    _cost = cost;
    UpdateCostText();
}

void KvUnlockButton::UpdateCostText() {
    if (KvCostText* label = costText.Get())
        label->SetText(_cost, true);
}

void KvUnlockButton::UpdateAdCountText() {
    if (KvCostText* label = adCountText.Get())
        label->SetText(_adCount, true);
}
