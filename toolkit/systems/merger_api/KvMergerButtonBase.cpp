/*
 * Adds a subscription to the merger commands to the toolkit button's own enable and disable steps.
 * Commands arrive in OnKvEvent, which disables the button on Fight and ignores spawning, so both
 * kinds of button react alike.
 */
#include "toolkit/systems/merger_api/KvMergerButtonBase.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/util/EnumNames.h"

#include <stdexcept>

using Korvane::Tools::Events::RegisterEvent;
using MergerSpecificEvents = KvMergerConstants::Enums::MergerSpecificEvents;

void KvMergerButtonBase::OnEnable() {
    // The base class step has to be kept in an override, or the button loses its own set-up.
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvGameSpecificEvents::KvMergerSpecificEvents>(this);
}

void KvMergerButtonBase::OnDisable() {
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<KvGameSpecificEvents::KvMergerSpecificEvents>(this);
}

void KvMergerButtonBase::OnKvEvent(KvGameSpecificEvents::KvMergerSpecificEvents kvEvent) {
    switch (kvEvent.zembraEvents) {
    case MergerSpecificEvents::Fight:
        DisableButton();
        return;
    case MergerSpecificEvents::SpawnMergeableObject:
        return;
    }
    // Each known command returns above, so a command added to the enum ends here until it gets a
    // case.
    throw std::out_of_range("KvMergerSpecificEvents: unknown command " +
                            Engine::EnumName(kvEvent.zembraEvents));
}
