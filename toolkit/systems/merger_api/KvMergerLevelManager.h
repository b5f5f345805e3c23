// KvMergerLevelManager: what a merge level adds to the toolkit level's life. At Start it fixes the sport
// and the stored price of a purchase and switches dragging off; at Load it checks the buttons and shows
// the price; at Progress it shows the buttons and switches dragging on (a tutorial level starts its
// tutorial instead). The spawn button buys a level-1 object for the player's base; the fight button
// stops dragging.
//
// A purchase is paid only when the points cover the price and the base really spawned an object: the
// button's interactable state alone goes stale when points change elsewhere.
#pragma once

#include "toolkit/systems/merger_api/KvMergerConstants.h"
#include "toolkit/systems/merger_api/KvMergerLevelManagerBase.h"

#include <string>

class KvMergerGameplayUIManager;

class KvMergerLevelManager : public KvMergerLevelManagerBase {
public:
    using Sports = KvMergerConstants::Enums::Sports;

    // Editor-set.
    Sports sport = Sports::Football;
    // The price written when none is stored.
    int defaultRequiredPointsValue = 40;

    // The running level's sport; 0, no named sport, until a level starts.
    [[nodiscard]] static Sports Sport() { return _sport; }
    static void SetSport(Sports value) { _sport = value; }
    // The stored price of one purchase for the running sport; -1 when none is stored.
    [[nodiscard]] static int RequiredPointsToSpawn();
    // Stores the price and shows it.
    static void SetRequiredPointsToSpawn(int value);
    // "RequiredPointsToSpawn" followed by the running sport's name.
    [[nodiscard]] static std::string RequiredPointsKey();

    using KvMergerLevelManagerBase::OnKvEvent;
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    // Throws std::out_of_range naming "levelState" for a state it does not know.
    void OnLevelStateChanged(KvLevelState levelState) override;
    // The toolkit level manager pays the completion points once; nothing is added here.
    void OnLevelComplete() override {}
    void OnLevelFailed() override {}

private:
    friend struct KvMergerLevelManagerStatics;

    void Purchase();
    // The objects on the tiles of the bases with baseId.
    [[nodiscard]] int PlacedObjects() const;
    // The scene's gameplay manager as a merge one; none, with an error line, otherwise.
    [[nodiscard]] KvMergerGameplayUIManager* MergerUI();

    static inline Sports _sport{};
};
