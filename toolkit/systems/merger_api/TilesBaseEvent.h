// TilesBaseEvent: a request to one base, addressed by its id: buy a level-1 object for it. The merge level
// manager raises it for the spawn button and the test component for its key; every base hears it and
// ignores those for other bases.
#pragma once

#include "toolkit/systems/merger_api/KvMergerIds.h"
#include "toolkit/systems/merger_api/TilesBaseEventTypes.h"
#include "toolkit/tools/event_system/KvEventManager.h"

struct TilesBaseEvent {
    TilesBaseEvent() = default;
    TilesBaseEvent(KvMergerIds::BaseId base, TilesBaseEventTypes kind) : baseId(base), baseEvent(kind) {}

    KvMergerIds::BaseId baseId;
    TilesBaseEventTypes baseEvent = TilesBaseEventTypes::SpawnBaseObject;

    static TilesBaseEvent e;

    static void Trigger(KvMergerIds::BaseId base, TilesBaseEventTypes kind) {
        e.baseId = base;
        e.baseEvent = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
    }
};

inline TilesBaseEvent TilesBaseEvent::e{};
