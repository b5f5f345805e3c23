// KvGameSpecificEvents: two game-wide command records. GameEvents is a general game-event record with a
// raiser and no listener; KvMergerSpecificEvents is the merge toolkit's command (the fight), heard by its
// buttons and its savable bases.
#pragma once

#include "toolkit/shared/misc/KvConstants.h"
#include "toolkit/systems/merger_api/KvMergerConstants.h"
#include "toolkit/tools/event_system/KvEventManager.h"

class KvGameSpecificEvents {
public:
    struct GameEvents {
        GameEvents() = default;
        explicit GameEvents(KvConstants::Enums::GameEvents kind) : gameEvents(kind) {}

        KvConstants::Enums::GameEvents gameEvents = KvConstants::Enums::GameEvents::LevelStart;

        static GameEvents e;
        static void Trigger(KvConstants::Enums::GameEvents kind) {
            e.gameEvents = kind;
            Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
        }
    };

    struct KvMergerSpecificEvents {
        using MergerSpecificEvents = KvMergerConstants::Enums::MergerSpecificEvents;

        KvMergerSpecificEvents() = default;
        explicit KvMergerSpecificEvents(MergerSpecificEvents command) : zembraEvents(command) {}

        MergerSpecificEvents zembraEvents = MergerSpecificEvents::Fight;

        static KvMergerSpecificEvents e;
        static void Trigger(MergerSpecificEvents command) {
            e.zembraEvents = command;
            Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
        }
    };
};

inline KvGameSpecificEvents::GameEvents KvGameSpecificEvents::GameEvents::e{};
inline KvGameSpecificEvents::KvMergerSpecificEvents KvGameSpecificEvents::KvMergerSpecificEvents::e{};
