// KvSearchByDataFilter: lets a dragged object's search accept an empty tile, or a tile holding an equal
// object when the data has a next level for the pair.
#pragma once

#include "toolkit/shared/search/KvSearchFilter.h"

#include "engine/core/Ref.h"

#include <memory>

class KvMergeableObject;
class KvMergerDataSo;

class KvSearchByDataFilter : public KvSearchFilter {
public:
    // Editor-set.
    std::shared_ptr<KvMergerDataSo> data;

    // A candidate that is not a tile is refused with an error line.
    [[nodiscard]] bool ApplyFilter(Engine::GameObject* objToFilter) override;

protected:
    void Start() override { Init(); }

private:
    void Init();

    Engine::Ref<KvMergeableObject> _mergeableObject;
};
