// KvPreviousTileEvent: requests to the link of a chain of tiles, addressed by tile id. Each raiser writes
// the tile id, the kind and only its own payload, so the other payload keeps the previous raise's value.
// Nothing in the toolkit raises them; they are offered to games built on it.
#pragma once

#include "toolkit/shared/navigation/KvNavmeshAgentBase.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"
#include "toolkit/systems/merger_api/PreviousTileEventType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Ref.h"

class KvPreviousTile;

struct KvPreviousTileEvent {
    KvMergerIds::TileId TileId;
    PreviousTileEventType EventType = PreviousTileEventType::SetPreviousTile;
    Engine::Ref<KvNavmeshAgentBase> Agent;
    Engine::Ref<KvPreviousTile> PreviousTile;

    static KvPreviousTileEvent _e;

    static void SetAgent(KvMergerIds::TileId tileId, KvNavmeshAgentBase* agent) {
        _e.TileId = tileId;
        _e.EventType = PreviousTileEventType::SetAgent;
        _e.Agent = agent;
        Raise();
    }
    // Defined with KvPreviousTile, which the handle must know to be set.
    static void SetPreviousTile(KvMergerIds::TileId tileId, KvPreviousTile* previousTile);
    static void PauseAgent(KvMergerIds::TileId tileId) {
        _e.TileId = tileId;
        _e.EventType = PreviousTileEventType::PauseAgent;
        Raise();
    }
    static void UnpauseAgent(KvMergerIds::TileId tileId) {
        _e.TileId = tileId;
        _e.EventType = PreviousTileEventType::UnPauseAgent;
        Raise();
    }

private:
    static void Raise() { Korvane::Tools::Events::KvEventManager::TriggerEvent(_e); }
};

inline KvPreviousTileEvent KvPreviousTileEvent::_e{};
