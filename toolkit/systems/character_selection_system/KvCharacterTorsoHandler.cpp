/*
 * Applies the full-torso rule when a torso is shown, by raising one addon request per listed kind.
 * With the default lists, a full torso disables Legs and any other torso enables Legs.
 */
#include "toolkit/systems/character_selection_system/KvCharacterTorsoHandler.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonsManagerEvent.h"

void KvCharacterTorsoHandler::OnShown(KvCharacterTorso& entry,
                                      const std::shared_ptr<KvCharacterDataSo>& characterData) {
    // The entry must have an addon: it is dereferenced without a check.
    const KvCharacterTorsoAddonSo& torso = *entry.addon;
    // Chosen once, so that all requests of this call go to the same character.
    const std::shared_ptr<KvCharacterDataSo> target = torso.IsUniversal() ? torso.Character() : characterData;
    // A copy of the list: the holders' switches run other code before the loop moves on.
    if (torso.IsFullTorso) {
        const std::vector<KvCharacterAddonsType> kinds = torso.AddonsToDisableOnFullTorso;
        for (KvCharacterAddonsType kind : kinds)
            KvCharacterAddonsManagerEvent::DisableAddon(kind, target);
    } else {
        const std::vector<KvCharacterAddonsType> kinds = torso.AddonsToEnableOnNoFullTorso;
        for (KvCharacterAddonsType kind : kinds)
            KvCharacterAddonsManagerEvent::EnableAddon(kind, target);
    }
}
