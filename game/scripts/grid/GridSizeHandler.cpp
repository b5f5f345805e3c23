// Fitting the floor plane to the grid size.
#include "game/scripts/grid/GridSizeHandler.h"

#include "game/scripts/grid/GridManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using Korvane::Tools::Events::RegisterEvent;

// Refits the floor plane after a grid size change, then announces the new size. The counts are
// read from the manager, which must already hold the new size when an operation here is called.
// Position, x scale and z scale each have their own tween, so a column step leaves a running row
// scale alone. Set-up applies the whole fit at once, steps animate it, and the event's flag tells
// listeners which of the two happened.
void GridSizeHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
}

void GridSizeHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
}

void GridSizeHandler::OnKvEvent(GridSizeHandlerEvent) {}

// Without a manager the count is 0, so the fit is worked out for an empty grid.
int GridSizeHandler::Rows() const {
    return gridManager ? gridManager->Rows() : 0;
}

int GridSizeHandler::Columns() const {
    return gridManager ? gridManager->Columns() : 0;
}

// With the default factors, 3 columns and 6 rows give x = 0.5 * (3 - 10) = -3.5 and z = -0.5 * (6
// - 10) = 2.
glm::vec3 GridSizeHandler::TargetPosition(float y) const {
    return {offsetFactor * static_cast<float>(Columns() - defaultScale), y,
            -offsetFactor * static_cast<float>(Rows() - defaultScale)};
}

void GridSizeHandler::RaiseSizeChange(bool useTween) const {
    GridSizeHandlerEvent::OnGridSizeChange(Rows(), Columns(), useTween);
}

void GridSizeHandler::AdjustOffsets(bool immediate) {
    Engine::GameObject* plane = planeTransform.Get();
    if (!plane) {
        Engine::Log::Error("GridSizeHandler has no floor plane to fit", this);
        return;
    }
    Engine::Transform& t = plane->GetTransform();
    // The plane's present height is passed in, so the fit moves it only along x and z.
    const glm::vec3 target = TargetPosition(t.Position().y);
    // Killed on the immediate path too, or a running tween would go on pulling the plane away from
    // the position set below.
    _offsetTweener.Kill();
    if (immediate)
        t.SetPosition(target);
    else
        _offsetTweener = Engine::Tweens::Move(t, target, tweenTime).SetEase(Engine::Ease::Linear);
}

void GridSizeHandler::TweenColumns() {
    Engine::GameObject* plane = planeTransform.Get();
    _columnTweener.Kill();
    if (!plane)
        return;
    // Four columns aim at an x scale of -0.4; without the minus sign the mesh would lose its
    // mirroring.
    _columnTweener = Engine::Tweens::ScaleX(plane->GetTransform(),
                                            -GridMulFactor * static_cast<float>(Columns()), tweenTime)
                         .SetEase(Engine::Ease::Linear);
}

void GridSizeHandler::TweenRows() {
    Engine::GameObject* plane = planeTransform.Get();
    _rowTweener.Kill();
    if (!plane)
        return;
    _rowTweener =
        Engine::Tweens::ScaleZ(plane->GetTransform(), GridMulFactor * static_cast<float>(Rows()), tweenTime)
            .SetEase(Engine::Ease::Linear);
}

void GridSizeHandler::SetupGrid(int, int) {
    AdjustOffsets(true);
    // A level set-up replaces whatever a size step was still animating.
    _columnTweener.Kill();
    _rowTweener.Kill();
    if (Engine::GameObject* plane = planeTransform.Get()) {
        Engine::Transform& t = plane->GetTransform();
        const glm::vec3 scale = t.LocalScale();
        // Only y survives from the old scale: 3 columns and 6 rows set x to -0.3 and z to 0.6.
        t.SetLocalScale({-GridMulFactor * static_cast<float>(Columns()), scale.y,
                         GridMulFactor * static_cast<float>(Rows())});
    }
    RaiseSizeChange(false);
}

void GridSizeHandler::AddColumn() {
    AdjustOffsets(false);
    TweenColumns();
    // Raised as the tweens start, not when they end, so listeners can move together with the
    // floor.
    RaiseSizeChange(true);
}

void GridSizeHandler::RemoveColumn() {
    AdjustOffsets(false);
    TweenColumns();
    RaiseSizeChange(true);
}

void GridSizeHandler::AddRow() {
    AdjustOffsets(false);
    TweenRows();
    RaiseSizeChange(true);
}

void GridSizeHandler::RemoveRow() {
    AdjustOffsets(false);
    TweenRows();
    RaiseSizeChange(true);
}
