/*
 * Hooks into the manager's static onMerge, so subscribing needs no manager instance, and passes
 * each merge on to the listener's own action.
 */
#include "toolkit/systems/merger_api/KvMergeListener.h"

#include "toolkit/systems/merger_api/KvMergeManager.h"

void KvMergeListener::StartListening() {
    KvMergeManager::onMerge.Add(this, &KvMergeListener::OnMerge);
}

void KvMergeListener::StopListening() {
    KvMergeManager::onMerge.Remove(this, &KvMergeListener::OnMerge);
}

void KvMergeListener::OnMerge() {
    onMerge.Invoke();
}
