/*
 * Turns two kinds of event into calls on nine handlers, one for each addon kind. Enabling the
 * component first lets the handlers replace their assets, then subscribes, then draws the current
 * state, because events raised while it was disabled did not reach it. After that a RefreshUI
 * event redraws in the mode set by listenCharacterManagerEvents, and a holder event touches a
 * single kind. Worn addons are read from the character asset, while the selected character, the
 * previewed character and the addon being tried on come from KvCharacterManager; without a manager
 * the refreshes do nothing.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddonsManager.h"

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;
using Kind = KvCharacterAddonsType;

void KvCharacterAddonsManager::OnEnable() {
    // Nothing here clears the flag again, so later enables skip the replacement. It comes before
    // the first refresh so that the handlers select among entries already replaced.
    if (autoReplaceAssetsWithIds && !_assetsReplaced) {
        _assetsReplaced = true;
        ReplaceAssetsWithPlayerData();
    }
    RegisterEvent::KvEventStartListening<KvCharacterAddonsManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    if (listenCharacterManagerEvents) {
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        // RefreshLoadedCharacterData does not compare characters itself, so without this check the
        // model would put on the addons of whichever character is previewed. Only worn addons are
        // drawn here; one being tried on appears with the next RefreshUI event.
        if (CharacterData && manager && manager->LoadedCharacterData() == CharacterData)
            RefreshLoadedCharacterData();
    } else {
        RefreshSelectedData();
    }
}

// Drops both subscriptions made in OnEnable. Until the next enable the model ignores events, and
// the refresh there catches up.
void KvCharacterAddonsManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterAddonsManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

KvCharacterAddonHandler* KvCharacterAddonsManager::HandlerOf(Kind addonType) {
    switch (addonType) {
    case Kind::Torso:
        return &torsoHandler;
    case Kind::Legs:
        return &legsHandler;
    case Kind::Gloves:
        return &glovesHandler;
    case Kind::Hat:
        return &hatsHandler;
    case Kind::Glasses:
        return &glassesHandler;
    case Kind::BackPack:
        return &backPackHandler;
    case Kind::Hair:
        return &hairHandler;
    case Kind::Shoes:
        return &shoesHandler;
    case Kind::EyeBrows:
        return &eyeBrowsHandler;
    }
    // Reached for a value outside the nine kinds, such as the 0 of an unset kind. EnableHolder and
    // DisableHolder test for the null; the refreshes dereference the result directly, which holds
    // because KindOrder lists only real kinds.
    return nullptr;
}

void KvCharacterAddonsManager::EnableHolder(Kind addonType) {
    if (KvCharacterAddonHandler* handler = HandlerOf(addonType))
        handler->EnableHolder();
}

void KvCharacterAddonsManager::DisableHolder(Kind addonType) {
    if (KvCharacterAddonHandler* handler = HandlerOf(addonType))
        handler->DisableHolder();
}

void KvCharacterAddonsManager::OnKvEvent(KvCharacterAddonsManagerEvent kvEvent) {
    // The pointers are compared, so the event must carry the same asset object. The null test
    // comes first because a model without a character would otherwise match an event without one.
    if (!CharacterData || kvEvent.CharacterData != CharacterData)
        return;
    switch (kvEvent.Event) {
    case KvCharacterAddonsManagerEvents::EnableAddon:
        EnableHolder(kvEvent.AddonType);
        break;
    case KvCharacterAddonsManagerEvents::DisableAddon:
        DisableHolder(kvEvent.AddonType);
        break;
    }
}

void KvCharacterAddonsManager::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (kvEvent.Event == KvCharacterManagerEvents::RefreshUI) {
        if (listenCharacterManagerEvents)
            RefreshLoadedData();
        else
            RefreshSelectedData();
    } else if (kvEvent.Event == KvCharacterManagerEvents::SelectCharacter && CharacterData &&
               kvEvent.CharacterData == CharacterData) {
        // Runs in preview mode too. RefreshSelectedData asks the manager again who is selected, so
        // the manager must have stored the new selection before it raises this event, or nothing
        // is redrawn.
        RefreshSelectedData();
    }
}

bool KvCharacterAddonsManager::FullHairUnder(const AddonPtr& hat) {
    return !hat || hat->Id() == 0;
}

void KvCharacterAddonsManager::RefreshSelectedData() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    if (!CharacterData || !manager || manager->SelectedPlayerData() != CharacterData)
        return;
    for (Kind kind : KindOrder)
        LoadSelectedAddon(kind, *HandlerOf(kind));
}

void KvCharacterAddonsManager::LoadSelectedAddon(Kind addonType, KvCharacterAddonHandler& handler) {
    if (!CharacterData->Contains(addonType))
        return;
    // None hides the kind: the selected character wears nothing of it.
    const AddonPtr addon = CharacterData->GetSelectedAddon(addonType);
    // Hair goes through hairHandler itself because its Select takes a third argument, the hair's
    // shape, which the common handler call does not pass. The hat is read from the character, so
    // the shape does not depend on what hatsHandler shows.
    if (addonType == Kind::Hair)
        hairHandler.Select(addon, CharacterData, FullHairUnder(CharacterData->GetSelectedAddon(Kind::Hat)));
    else
        handler.Select(addon, CharacterData);
}

void KvCharacterAddonsManager::RefreshLoadedCharacterData() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    const CharacterPtr loaded = manager ? manager->LoadedCharacterData() : nullptr;
    if (!loaded)
        return;
    for (Kind kind : KindOrder)
        LoadLoadedCharacterSelectedAddons(kind, *HandlerOf(kind), loaded);
}

void KvCharacterAddonsManager::LoadLoadedCharacterSelectedAddons(Kind addonType,
                                                                 KvCharacterAddonHandler& handler,
                                                                 const CharacterPtr& loaded) {
    // A kind the character lacks is left as it is (a debugger pause in the designers' editor; there is
    // no debugger to pause here).
    if (!loaded->Contains(addonType))
        return;
    const AddonPtr addon = loaded->GetSelectedAddon(addonType);
    // A kind the character lists but wears nothing of is left as it is too, whereas
    // LoadSelectedAddon passes the null on to the handler.
    if (!addon)
        return;
    if (addonType == Kind::Hair) {
        hairHandler.Select(addon, loaded, FullHairUnder(loaded->GetSelectedAddon(Kind::Hat)));
    } else if (addonType == Kind::Hat) {
        // The worn hair is selected again with the shape this hat calls for: full under a hat with
        // Id 0, half under one with Id 3. KindOrder reaches the hair later and works out the same
        // shape from the same worn hat.
        hairHandler.Select(loaded->GetSelectedAddon(Kind::Hair), loaded, FullHairUnder(addon));
        hatsHandler.Select(addon, loaded);
    } else {
        handler.Select(addon, loaded);
    }
}

void KvCharacterAddonsManager::RefreshLoadedData() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    if (!CharacterData || !manager || manager->LoadedCharacterData() != CharacterData)
        return;
    const CharacterPtr loaded = CharacterData;
    // Worn addons are drawn first and the one being tried on second, so that it replaces the worn
    // one of its kind. The other way round, the worn addon would cover the preview.
    RefreshLoadedCharacterData();
    const AddonPtr loadedAddon = manager->LoadedCharacterAddon();
    for (Kind kind : KindOrder)
        if (loaded->Contains(kind) && manager->IsLoaded(kind))
            LoadAddon(kind, *HandlerOf(kind), loaded, loadedAddon);
}

void KvCharacterAddonsManager::LoadAddon(Kind addonType, KvCharacterAddonHandler& handler,
                                         const CharacterPtr& loaded, const AddonPtr& loadedAddon) {
    if (addonType == Kind::Hair) {
        // The hat that counts here is the worn one, since the addon being tried on is the hair.
        hairHandler.Select(loadedAddon, loaded, FullHairUnder(loaded->GetSelectedAddon(Kind::Hat)));
    } else if (addonType == Kind::Hat) {
        // The shape follows the hat being tried on, not the worn one. With a worn hat of Id 3 the
        // first pass left the hair half; trying on the hat with Id 0 selects the same hair again,
        // now full.
        hairHandler.Select(loaded->GetSelectedAddon(Kind::Hair), loaded, FullHairUnder(loadedAddon));
        hatsHandler.Select(loadedAddon, loaded);
    } else {
        handler.Select(loadedAddon, loaded);
    }
}

void KvCharacterAddonsManager::ReplaceAssetsWithPlayerData() {
    if (!CharacterData)
        return;
    hairHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    eyeBrowsHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    hatsHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    glassesHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    backPackHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    glovesHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    torsoHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    legsHandler.ReplaceAssetsWithPlayerData(*CharacterData);
    shoesHandler.ReplaceAssetsWithPlayerData(*CharacterData);
}
