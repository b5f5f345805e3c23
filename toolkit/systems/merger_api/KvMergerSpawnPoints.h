// KvMergerSpawnPoints: the price label of the merge level's spawn button: the stored price in shorthand,
// between the label's prefix and suffix.
#pragma once

#include "toolkit/shared/ui/KvUITextBase.h"
#include "toolkit/systems/merger_api/KvMergerSpawnPointsEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvMergerSpawnPoints : public KvUITextBase,
                            public Korvane::Tools::Events::IKvEventListener<KvMergerSpawnPointsEvent> {
public:
    void OnKvEvent(KvMergerSpawnPointsEvent kvEvent) override;
    void UpdatePoints();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
