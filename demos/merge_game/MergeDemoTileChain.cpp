/*
 * Walks the tiles once at start and sends a link request for each tile that has a predecessor.
 */
#include "demos/merge_game/MergeDemoTileChain.h"

#include "toolkit/systems/merger_api/KvPreviousTile.h"
#include "toolkit/systems/merger_api/KvPreviousTileEvent.h"
#include "toolkit/systems/merger_api/KvTile.h"

#include "engine/core/GameObject.h"

void MergeDemoTileChain::Start() {
    KvTilesBase* base = tilesBase.Get();
    if (!base)
        return;
    // The first tile keeps no link: the chain ends there.
    KvPreviousTile* before = nullptr;
    for (const Engine::Ref<KvTile>& ref : base->tiles) {
        KvTile* tile = ref.Get();
        if (!tile)
            continue;
        if (before)
            KvPreviousTileEvent::SetPreviousTile(tile->id, before);
        // Null entries are skipped above without touching this, so the next live tile links to the
        // last live one before the gap.
        before = tile->GetGameObject().GetComponent<KvPreviousTile>();
    }
}
