// MergeDemoTileChain: links the base's tiles into one chain in their filling order, each tile's link
// naming the tile before it, through the tile-chain requests addressed by tile id. The links listen from
// the moment they wake, so the requests go out when the scene has woken, at this component's start.
#pragma once

#include "toolkit/systems/merger_api/KvTilesBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MergeDemoTileChain : public Engine::Behaviour {
public:
    Engine::Ref<KvTilesBase> tilesBase;

protected:
    void Start() override;
};
