/*
 * Decides whether a dragged object may go to a tile by comparing the object there with the one on
 * the filter's own game object. That own object is looked up on demand, so filtering also works
 * before Start.
 */
#include "toolkit/systems/merger_api/KvSearchByDataFilter.h"

#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void KvSearchByDataFilter::Init() {
    if (!_mergeableObject)
        _mergeableObject = GetGameObject().GetComponent<KvMergeableObject>();
}

bool KvSearchByDataFilter::ApplyFilter(Engine::GameObject* objToFilter) {
    Init();
    KvTile* tile = objToFilter ? objToFilter->GetComponent<KvTile>() : nullptr;
    if (!tile) {
        Engine::Log::Error("KvSearchByDataFilter: " + ToString() + " was offered " +
                               (objToFilter ? objToFilter->Name() : std::string("nothing")) +
                               ", which is no tile; it is refused",
                           this);
        return false;
    }
    // Decided before own and data are needed, so an empty tile passes even when either is missing.
    if (tile->IsEmpty())
        return true;
    KvMergeableObject* own = _mergeableObject.Get();
    KvMergeableObject* standing = tile->MergeableObject();
    // The whole ids must be equal, not just the levels; CanMerge then refuses a pair whose level
    // has no successor.
    return own && data && standing->GetId() == own->GetId() && data->CanMerge(own->GetId().id);
}
