/*
 * Sends the fight command, which the base class answers by disabling the button.
 */
#include "toolkit/systems/merger_api/KvFightButton.h"

void KvFightButton::Fight() {
    KvGameSpecificEvents::KvMergerSpecificEvents::Trigger(
        KvMergerConstants::Enums::MergerSpecificEvents::Fight);
}
