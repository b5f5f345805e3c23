// KvPreviousTile: one link of a chain of tiles, each with the navigation agent standing on it and the
// link before it. Pausing or resuming a link stops or starts its agent and every agent behind it.
#pragma once

#include "toolkit/shared/navigation/KvNavmeshAgentBase.h"
#include "toolkit/systems/merger_api/KvPreviousTileEvent.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class KvPreviousTile : public Engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<KvPreviousTileEvent> {
public:
    // Editor-set; tile is taken from this object on the first request when it is not set.
    Engine::Ref<KvTile> tile;
    Engine::Ref<KvNavmeshAgentBase> agent;
    Engine::Ref<KvPreviousTile> previousTile;

    [[nodiscard]] KvPreviousTile* PreviousTile() const { return previousTile.Get(); }
    [[nodiscard]] bool HasPreviousTile() const { return static_cast<bool>(previousTile); }

    void SetPreviousTile(KvPreviousTile* link) { previousTile = link; }
    void SetAgent(KvNavmeshAgentBase* navAgent) { agent = navAgent; }

    void OnKvEvent(KvPreviousTileEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // From this link back along the chain; a link met twice ends the walk with an error line.
    void WalkAgents(bool pause);
};

inline void KvPreviousTileEvent::SetPreviousTile(KvMergerIds::TileId tileId, KvPreviousTile* previousTile) {
    _e.TileId = tileId;
    _e.EventType = PreviousTileEventType::SetPreviousTile;
    _e.PreviousTile = previousTile;
    Raise();
}
