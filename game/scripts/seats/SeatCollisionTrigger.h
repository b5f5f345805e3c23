// SeatCollisionTrigger: marks a block's or obstacle's collider for the ray sensors of a dragged
// neighbour, which look up the block it belongs to and clamp against that block's cells.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class GridObject;

class SeatCollisionTrigger : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Renderer> seatRenderer;
    bool enableRenderer = false;

    // The block or obstacle this collider belongs to (editor-set).
    [[nodiscard]] ::GridObject* GridObject() const { return _gridObject.Get(); }
    void SetGridObject(::GridObject* gridObject) { _gridObject = gridObject; }

protected:
    void Start() override;

private:
    Engine::Ref<::GridObject> _gridObject;
};
