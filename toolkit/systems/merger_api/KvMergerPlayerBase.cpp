/*
 * Forwards four occupancy callbacks of the base to two static event calls, so the base needs no
 * reference to the buttons handler. They are added on enable and removed on disable in matching
 * pairs.
 */
#include "toolkit/systems/merger_api/KvMergerPlayerBase.h"

#include "toolkit/systems/merger_api/KvMergerButtonsHandlerEvent.h"

void KvMergerPlayerBase::OnEnable() {
    KvSavableDataBase::OnEnable();
    // Becoming full and ceasing to be full share one check, because the event says which button to
    // look at and not what the new state is.
    onHouseFull.Add(this, &KvMergerPlayerBase::CheckSpawnButton);
    onNoMoreHouseFull.Add(this, &KvMergerPlayerBase::CheckSpawnButton);
    onEmptyHouse.Add(this, &KvMergerPlayerBase::CheckFightButton);
    onNoMoreEmptyHouse.Add(this, &KvMergerPlayerBase::CheckFightButton);
}

void KvMergerPlayerBase::OnDisable() {
    KvSavableDataBase::OnDisable();
    onHouseFull.Remove(this, &KvMergerPlayerBase::CheckSpawnButton);
    onNoMoreHouseFull.Remove(this, &KvMergerPlayerBase::CheckSpawnButton);
    onEmptyHouse.Remove(this, &KvMergerPlayerBase::CheckFightButton);
    onNoMoreEmptyHouse.Remove(this, &KvMergerPlayerBase::CheckFightButton);
}

void KvMergerPlayerBase::CheckSpawnButton() {
    KvMergerButtonsHandlerEvent::CheckSpawnButton();
}

void KvMergerPlayerBase::CheckFightButton() {
    KvMergerButtonsHandlerEvent::CheckFightButton();
}
