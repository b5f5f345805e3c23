/*
 * Accepts a candidate when the base found through its parents has an id listed in
 * allowedTileBases; with an empty list it refuses every candidate.
 */
#include "toolkit/systems/merger_api/KvSearchByBaseFilter.h"

#include "toolkit/systems/merger_api/KvTilesBase.h"

#include "engine/core/GameObject.h"

#include <algorithm>

bool KvSearchByBaseFilter::ApplyFilter(Engine::GameObject* objToFilter) {
    const KvTilesBase* base = objToFilter ? objToFilter->GetComponentInParent<KvTilesBase>() : nullptr;
    return base && std::ranges::find(allowedTileBases, base->id) != allowedTileBases.end();
}
