/*
 * Connects the level-state event and the two end callbacks to the virtual hooks while the
 * component is enabled. OnEnable and OnDisable mirror each other, so what one adds the other
 * removes, and both run the toolkit manager's version first.
 */
#include "toolkit/systems/merger_api/KvMergerLevelManagerBase.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvMergerLevelManagerBase::OnEnable() {
    KvLevelManager::OnEnable();
    RegisterEvent::KvEventStartListening<KvLevelStateEvent>(this);
    onLevelComplete.Add(this, &KvMergerLevelManagerBase::OnLevelComplete);
    onLevelFailed.Add(this, &KvMergerLevelManagerBase::OnLevelFailed);
}

void KvMergerLevelManagerBase::OnDisable() {
    KvLevelManager::OnDisable();
    RegisterEvent::KvEventStopListening<KvLevelStateEvent>(this);
    onLevelComplete.Remove(this, &KvMergerLevelManagerBase::OnLevelComplete);
    onLevelFailed.Remove(this, &KvMergerLevelManagerBase::OnLevelFailed);
}

void KvMergerLevelManagerBase::OnKvEvent(KvLevelStateEvent kvEvent) {
    OnLevelStateChanged(kvEvent.State);
}
