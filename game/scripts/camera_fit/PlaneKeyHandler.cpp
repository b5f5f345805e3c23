// Stretching the aeroplane meshes to the cabin size.
#include "game/scripts/camera_fit/PlaneKeyHandler.h"

#include "game/scripts/grid/GridManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <cmath>

using Korvane::Tools::Events::RegisterEvent;

void PlaneKeyHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
    // A plane switched on after the cabin was sized (the party plane: the level's set-up sizes the grid
    // before it picks the plane) missed the size record, so it takes the live size at once.
    if (const GridManager* grid = GridManager::Instance();
        render && grid && grid->Rows() > 0 && grid->Columns() > 0)
        AdjustKeys(grid->Rows(), grid->Columns(), false);
}

// Killing the tweens leaves the body at whatever weights it had reached; OnEnable sets the full
// weights again from the live grid size.
void PlaneKeyHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
    _columnKeyTween.Kill();
    _rowKeyTween.Kill();
}

void PlaneKeyHandler::OnKvEvent(GridSizeHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSizeHandlerEvents::OnGridSizeChange:
        AdjustKeys(kvEvent.Rows, kvEvent.Columns, kvEvent.UseTween);
        break;
    }
}

void PlaneKeyHandler::AdjustKeys(int rows, int columns, bool useTween) {
    Engine::SkinnedMeshRenderer* body = render.Get();
    if (!body) {
        Engine::Log::Error("PlaneKeyHandler has no body mesh to stretch", this);
        return;
    }
    // Unlike the body, the lid is optional: its absence is logged, but the body is still
    // stretched.
    Engine::SkinnedMeshRenderer* lid = lidRender.Get();
    if (!lid)
        Engine::Log::Error("PlaneKeyHandler has no lid mesh to stretch", this);

    // Five columns give the body 12.7 * 2 = 25.4 and the lid 11 * 2 = 22 with the default factors.
    // Three columns give zero, and fewer give negative weights.
    SetColumnKeyTargetValue(multiplyColumnFactor * static_cast<float>(columns - 3));
    AdjustKey(*body, columnKeyIndex, lid, lidColumnKeyIndex, ColumnKeyTargetValue(),
              multiplyLidColumnFactor * static_cast<float>(columns - 3), useTween, _columnKeyTween);

    // Eight rows give 12.7 * 2 + 1.6 = 27. The lid has no row factor of its own and takes the same
    // weight as the body.
    SetRowKeyTargetValue(multiplyRowFactor * static_cast<float>(rows - 6) + defaultRowOffset);
    AdjustKey(*body, rowKeyIndex, lid, lidRowKeyIndex, RowKeyTargetValue(), RowKeyTargetValue(), useTween,
              _rowKeyTween);
}

// Handles one shape on both meshes. The caller passes a separate tween for columns and for rows,
// so restarting one does not cut off the other.
void PlaneKeyHandler::AdjustKey(Engine::SkinnedMeshRenderer& body, int bodyIndex,
                                Engine::SkinnedMeshRenderer* lid, int lidIndex, float bodyTarget,
                                float lidTarget, bool useTween, Engine::Tween& tween) {
    // Read from the mesh rather than from the last target, so a step that arrives during an ease
    // continues from the weight on screen.
    const float start = body.GetBlendShapeWeight(bodyIndex);
    if (lid)
        lid->SetBlendShapeWeight(lidIndex, lidTarget);
    if (!useTween) {
        body.SetBlendShapeWeight(bodyIndex, bodyTarget);
        return;
    }
    if (std::abs(start - bodyTarget) <= 0.001f)
        return;
    tween.Kill();
    // The tween runs on after this call, so it captures a Ref and checks it at each step instead
    // of keeping the reference to the body.
    const Engine::Ref<Engine::SkinnedMeshRenderer> target = &body;
    tween = Engine::Tweens::FromTo(
                [target, bodyIndex](float weight) {
                    if (Engine::SkinnedMeshRenderer* r = target.Get())
                        r->SetBlendShapeWeight(bodyIndex, weight);
                },
                start, bodyTarget, duration)
                .SetEase(ease)
                .SetTarget(&body);
}
