/*
 * Ties the level's states and button presses to the price, the merge buttons and dragging. The
 * price lives in Prefs under a key built from the static _sport, so Start has to set _sport before
 * a price is read or written. The base, the price label and the buttons handler are reached
 * through events, while the gameplay manager is looked up on each use.
 */
#include "toolkit/systems/merger_api/KvMergerLevelManager.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/tutorial/KvTutorialEvent.h"
#include "toolkit/systems/merger_api/KvFightButton.h"
#include "toolkit/systems/merger_api/KvMergerButtonsHandlerEvent.h"
#include "toolkit/systems/merger_api/KvMergerGameplayUIManager.h"
#include "toolkit/systems/merger_api/KvMergerSpawnPointsEvent.h"
#include "toolkit/systems/merger_api/KvMoSpawnButton.h"
#include "toolkit/systems/merger_api/KvTilesBase.h"
#include "toolkit/systems/merger_api/TilesBaseEvent.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"

#include <stdexcept>

std::string KvMergerLevelManager::RequiredPointsKey() {
    return std::string(KvMergerConstants::Prefs::RequiredPointsToSpawn) + Engine::EnumName(_sport);
}

int KvMergerLevelManager::RequiredPointsToSpawn() {
    return Engine::Prefs::GetInt(RequiredPointsKey(), -1);
}

void KvMergerLevelManager::SetRequiredPointsToSpawn(int value) {
    Engine::Prefs::SetInt(RequiredPointsKey(), value);
    KvMergerSpawnPointsEvent::UpdatePoints();
}

KvMergerGameplayUIManager* KvMergerLevelManager::MergerUI() {
    auto* ui = dynamic_cast<KvMergerGameplayUIManager*>(KvGameplayUIManager::Instance());
    if (!ui)
        Engine::Log::Error("KvMergerLevelManager needs a KvMergerGameplayUIManager as the scene's gameplay "
                           "manager; the button and panel calls are skipped",
                           this);
    return ui;
}

void KvMergerLevelManager::OnLevelStateChanged(KvLevelState levelState) {
    switch (levelState) {
    case KvLevelState::Start:
        _sport = sport;
        // A stored price stays as it is; only a negative one, such as the -1 for none, gives way
        // to the default. A stored 60 is kept, while -1 becomes 40 unless the field was edited.
        if (RequiredPointsToSpawn() < 0)
            SetRequiredPointsToSpawn(defaultRequiredPointsValue);
        KvClickToHoldEvent::EnableClickToHold(false);
        return;
    case KvLevelState::Load:
        if (!TutorialLevel())
            KvMergerButtonsHandlerEvent::CheckAllButtons();
        KvMergerSpawnPointsEvent::UpdatePoints();
        return;
    case KvLevelState::Progress:
        if (TutorialLevel()) {
            if (KvMergerGameplayUIManager* ui = MergerUI())
                ui->EnableLevelInfoPanel(true);
            KvTutorialEvent::StartTutorial();
            return;
        }
        if (KvMergerGameplayUIManager* ui = MergerUI())
            ui->EnableGameplayCanvas();
        KvClickToHoldEvent::EnableClickToHold(true);
        return;
    case KvLevelState::End:
        return;
    }
    // Each named state returns above, so only a value outside those four gets here.
    throw std::out_of_range(
        Engine::Format("Specified argument was out of the range of valid values. (Parameter "
                       "'levelState') Actual value was {0}.",
                       static_cast<int>(levelState)));
}

void KvMergerLevelManager::OnKvEvent(KvUIButtonEvent kvEvent) {
    // The toolkit's handler sees each button first; the casts below add the merge behaviour, and a
    // null or other button matches neither.
    KvLevelManager::OnKvEvent(kvEvent);
    KvUIButton* button = kvEvent.ButtonType.Get();
    if (dynamic_cast<KvMoSpawnButton*>(button))
        Purchase();
    else if (dynamic_cast<KvFightButton*>(button))
        KvClickToHoldEvent::EnableClickToHold(false);
}

int KvMergerLevelManager::PlacedObjects() const {
    int placed = 0;
    for (const KvTilesBase* base : Engine::FindObjectsOfType<KvTilesBase>())
        if (base->id == baseId)
            placed += base->GetFilledTilesCount();
    return placed;
}

void KvMergerLevelManager::Purchase() {
    const int price = RequiredPointsToSpawn();
    if (KvGameManager::Points() >= price) {
        // The event gives back no result, so the filled tiles are counted before and after it. A
        // count going from 3 to 4 is paid for; on a full base it stays the same and costs nothing.
        // This relies on the spawn being done before Trigger returns.
        const int before = PlacedObjects();
        TilesBaseEvent::Trigger(baseId, TilesBaseEventTypes::SpawnBaseObject);
        // The points are read again here, so a change made while the event was handled is not
        // overwritten.
        if (PlacedObjects() > before)
            KvGameManager::SetPoints(KvGameManager::Points() - price);
    }
    // Sent after a refused purchase too, so the button is matched to the current points either
    // way.
    KvMergerButtonsHandlerEvent::CheckSpawnButton();
}
