// KvColliderHandler: a collider switch that can also be driven over the bus, by records naming its
// own object.
#pragma once

#include "toolkit/shared/collision/ColliderHandlerEvent.h"
#include "toolkit/shared/collision/KvColliderHandlerBase.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvColliderHandler : public KvColliderHandlerBase,
                          public Korvane::Tools::Events::IKvEventListener<ColliderHandlerEvent> {
public:
    // Throws std::out_of_range for a kind it does not know.
    void OnKvEvent(ColliderHandlerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
