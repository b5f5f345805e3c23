// KvMergerButtonBase: what the merge level's spawn and fight buttons share: a toolkit button that hides
// itself on the fight command.
#pragma once

#include "toolkit/shared/misc/KvGameSpecificEvents.h"
#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvMergerButtonBase
    : public KvUIButton,
      public Korvane::Tools::Events::IKvEventListener<KvGameSpecificEvents::KvMergerSpecificEvents> {
public:
    void OnKvEvent(KvGameSpecificEvents::KvMergerSpecificEvents kvEvent) override;

protected:
    KvMergerButtonBase() = default;

    void OnEnable() override;
    void OnDisable() override;
};
