// KvTilesBaseWithData<TGetData, TGetId, TSetData>: a base that reads and writes a record per tile
// through operations its subclass defines. The toolkit has one, the savable base.
#pragma once

#include "toolkit/systems/merger_api/KvTilesBase.h"

template <class TGetData, class TGetId, class TSetData> class KvTilesBaseWithData : public KvTilesBase {
public:
    [[nodiscard]] virtual TGetData GetData(TGetId tileId) = 0;
    virtual void SetData(TSetData data) = 0;
    virtual void Reset() = 0;
};
