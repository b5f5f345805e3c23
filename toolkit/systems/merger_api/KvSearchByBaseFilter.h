// KvSearchByBaseFilter: lets a dragged object's search accept only tiles of the bases it lists.
#pragma once

#include "toolkit/shared/search/KvSearchFilter.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"

#include <vector>

class KvSearchByBaseFilter : public KvSearchFilter {
public:
    // Editor-set.
    std::vector<KvMergerIds::BaseId> allowedTileBases;

    // A candidate without a base above it is refused.
    [[nodiscard]] bool ApplyFilter(Engine::GameObject* objToFilter) override;
};
