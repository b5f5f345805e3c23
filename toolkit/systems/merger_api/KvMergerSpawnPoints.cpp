/*
 * Reads the stored price afresh for each update; the event is only a signal, and its content is
 * ignored.
 */
#include "toolkit/systems/merger_api/KvMergerSpawnPoints.h"

#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/systems/merger_api/KvMergerLevelManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvMergerSpawnPoints::OnEnable() {
    // Drawn at once, so a price stored while the label was disabled shows without waiting for the
    // next event.
    UpdatePoints();
    RegisterEvent::KvEventStartListening<KvMergerSpawnPointsEvent>(this);
}

void KvMergerSpawnPoints::OnDisable() {
    RegisterEvent::KvEventStopListening<KvMergerSpawnPointsEvent>(this);
}

void KvMergerSpawnPoints::OnKvEvent(KvMergerSpawnPointsEvent) {
    UpdatePoints();
}

void KvMergerSpawnPoints::UpdatePoints() {
    UpdateText(KvUtilities::ConvertNumberToShorthand(KvMergerLevelManager::RequiredPointsToSpawn()));
}
