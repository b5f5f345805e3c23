// KvCharacterAddonsManagerEvent: asks every active model of one character to show or hide the holder
// of one addon kind. The torso handler raises it for the full-torso rule.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonsManagerEvents.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <memory>
#include <utility>

class KvCharacterDataSo;

struct KvCharacterAddonsManagerEvent {
    KvCharacterAddonsManagerEvents Event = KvCharacterAddonsManagerEvents::EnableAddon;
    // Value-initialised to 0, which is no kind, so HandlerOf finds no handler for an event whose
    // kind was not set.
    KvCharacterAddonsType AddonType{};
    std::shared_ptr<KvCharacterDataSo> CharacterData;

    // The one instance each raise reuses. A raise made from inside a listener overwrites it, but
    // OnKvEvent takes its event by value, so a listener's own copy stays intact. It also holds on
    // to the last character until the next raise.
    static KvCharacterAddonsManagerEvent _e;

    static void EnableAddon(KvCharacterAddonsType addonToEnable,
                            std::shared_ptr<KvCharacterDataSo> characterData) {
        Raise(KvCharacterAddonsManagerEvents::EnableAddon, addonToEnable, std::move(characterData));
    }
    static void DisableAddon(KvCharacterAddonsType addonToDisable,
                             std::shared_ptr<KvCharacterDataSo> characterData) {
        Raise(KvCharacterAddonsManagerEvents::DisableAddon, addonToDisable, std::move(characterData));
    }

private:
    static void Raise(KvCharacterAddonsManagerEvents kind, KvCharacterAddonsType addonType,
                      std::shared_ptr<KvCharacterDataSo> characterData) {
        // All three fields are written before the trigger, so nothing of the previous event is
        // left in this one.
        _e.Event = kind;
        _e.AddonType = addonType;
        _e.CharacterData = std::move(characterData);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined after the struct because the type is incomplete inside its own body; inline gives all
// including sources one shared object.
inline KvCharacterAddonsManagerEvent KvCharacterAddonsManagerEvent::_e{};
