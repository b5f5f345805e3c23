/*
 * Serves chain requests from the event bus while the link is enabled. A request reaches its link
 * by tile id: a link whose tile has another id ignores it. The two setters replace one stored
 * reference, while pause and resume follow previousTile back from this link.
 */
#include "toolkit/systems/merger_api/KvPreviousTile.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/util/EnumNames.h"

#include <stdexcept>
#include <unordered_set>

using Korvane::Tools::Events::RegisterEvent;

void KvPreviousTile::OnEnable() {
    RegisterEvent::KvEventStartListening<KvPreviousTileEvent>(this);
}

void KvPreviousTile::OnDisable() {
    RegisterEvent::KvEventStopListening<KvPreviousTileEvent>(this);
}

// The request is taken by value, so a raise made while it is handled can rewrite the shared _e
// without changing it.
void KvPreviousTile::OnKvEvent(KvPreviousTileEvent kvEvent) {
    if (!tile)
        tile = GetGameObject().GetComponent<KvTile>();
    const KvTile* own = tile.Get();
    if (!own || own->id != kvEvent.TileId)
        return;
    switch (kvEvent.EventType) {
    case PreviousTileEventType::SetPreviousTile:
        SetPreviousTile(kvEvent.PreviousTile.Get());
        return;
    case PreviousTileEventType::SetAgent:
        SetAgent(kvEvent.Agent.Get());
        return;
    case PreviousTileEventType::PauseAgent:
        WalkAgents(true);
        return;
    case PreviousTileEventType::UnPauseAgent:
        WalkAgents(false);
        return;
    }
    throw std::out_of_range("KvPreviousTileEvent: unknown request " + Engine::EnumName(kvEvent.EventType));
}

void KvPreviousTile::WalkAgents(bool pause) {
    std::unordered_set<const KvPreviousTile*> visited;
    for (KvPreviousTile* link = this; link; link = link->PreviousTile()) {
        // insert gives false for a link already visited: in a chain A, B, A both agents are
        // handled once and the walk ends instead of looping forever.
        if (!visited.insert(link).second) {
            Engine::Log::Error("KvPreviousTile: the chain behind " + ToString() + " leads back to " +
                                   link->ToString() + "; the walk stops there",
                               this);
            return;
        }
        KvNavmeshAgentBase* linkAgent = link->agent.Get();
        // A link without an agent does not break the chain; the walk goes on behind it.
        if (!linkAgent)
            continue;
        if (pause)
            linkAgent->StopAgent();
        else
            linkAgent->StartAgent();
    }
}
