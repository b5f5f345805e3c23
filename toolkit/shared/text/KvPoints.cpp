/*
 * Two routes meet in UpdatePoints: the stored balance, read once at start, and the balance carried
 * by each points event heard between OnEnable and OnDisable.
 */
#include "toolkit/shared/text/KvPoints.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvPoints::Start() {
    Init();
    UpdatePoints(KvGameManager::Points());
}

void KvPoints::OnEnable() {
    RegisterEvent::KvEventStartListening<KvPointsEvent>(this);
}

void KvPoints::OnDisable() {
    RegisterEvent::KvEventStopListening<KvPointsEvent>(this);
}

void KvPoints::OnKvEvent(KvPointsEvent kvEventData) {
    // The event's value is shown as the new total, not added to what is displayed.
    UpdatePoints(kvEventData.Points);
}

void KvPoints::UpdatePoints(int pointsToUpdate) {
    UpdateText(KvUtilities::ConvertNumberToShorthand(pointsToUpdate));
}
