// KvGameSpecificEvents::GameEvents: a general game-event record. It has a raiser and no listener.
#pragma once

#include "toolkit/shared/misc/KvConstants.h"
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
};

inline KvGameSpecificEvents::GameEvents KvGameSpecificEvents::GameEvents::e{};
