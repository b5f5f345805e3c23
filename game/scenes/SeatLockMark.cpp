// Spawning decides before the block's first frame, so one look at start is enough.
#include "game/scenes/SeatLockMark.h"

#include "game/scripts/seats/MaterialAssigner.h"

void SeatLockMark::Start() {
    const GridObject* b = block.Get();
    Engine::GameObject* m = mark.Get();
    if (!b || !m)
        return;
    bool fixed = false;
    if (const MaterialAssigner* assigner = b->materialAssigner.Get(); assigner && b->nonInteractableMaterial)
        for (const Engine::Ref<Engine::Renderer>& renderer : assigner->renders)
            if (const Engine::Renderer* r = renderer.Get())
                fixed = fixed || r->SharedMaterial() == b->nonInteractableMaterial;
    m->SetActive(fixed && !b->IsInteractable());
}
