// Selection haptics through the toolkit game manager, which honours the haptics switch.
#include "toolkit/shared/selection/KvSelectionHaptics.h"

#include "toolkit/shared/game_manager/KvGameManager.h"

void KvSelectionHaptics::Select() {
    if (!ignoreSelectionHaptics)
        KvGameManager::PlayHaptics(selectionHaptics);
}

void KvSelectionHaptics::Deselect() {
    if (!ignoreDeselectionHaptics)
        KvGameManager::PlayHaptics(deselectionHaptics);
}
