// KvPoints: a label that shows the toolkit's points balance in shorthand: the stored balance when it
// starts, then every new balance while it is active. A balance changed while it was inactive shows only
// with the next change.
#pragma once

#include "toolkit/shared/misc/KvPointsEvent.h"
#include "toolkit/shared/ui/KvUITextBase.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvPoints : public KvUITextBase, public Korvane::Tools::Events::IKvEventListener<KvPointsEvent> {
public:
    // Editor-set and kept for the scenes that set it; the label shows the balance at start either way.
    bool updatePointsOnStart = false;

    void UpdatePoints(int pointsToUpdate);
    void OnKvEvent(KvPointsEvent kvEventData) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
