// Selection haptics through the toolkit game manager, which honours the haptics switch.
#include "Shared/Selection/KvSelectionHaptics.h"

#include "Shared/Game Manager/KvGameManager.h"

void KvSelectionHaptics::Select() {
    if (!ignoreSelectionHaptics)
        KvGameManager::PlayHaptics(selectionHaptics);
}

void KvSelectionHaptics::Deselect() {
    if (!ignoreDeselectionHaptics)
        KvGameManager::PlayHaptics(deselectionHaptics);
}
