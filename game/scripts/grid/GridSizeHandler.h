// GridSizeHandler: fits the cabin floor plane to the grid size and announces each size change.
//
// The plane's mesh spans 0.1 of its local scale per cell and is mirrored along x, so C columns and R
// rows scale it to (-0.1 C, y, 0.1 R); it sits offsetFactor per cell away from where it stands at the
// defaultScale size. A size step tweens to the fit for the size it leaves behind, whatever a running
// tween had reached, so quick steps never leave the floor off the grid.
#pragma once

#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

class GridManager;

class GridSizeHandler : public Engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    static constexpr float GridMulFactor = 0.1f;
    static constexpr float tweenTime = 0.15f;

    // Editor-set.
    Engine::Ref<GridManager> gridManager;
    // The cabin floor plane.
    Engine::Ref<Engine::GameObject> planeTransform;
    int defaultScale = 10;
    float offsetFactor = 0.5f;

    // Called by the grid manager's operations of the same names, after it changed its size.
    void SetupGrid(int rows, int columns);
    void AddColumn();
    void RemoveColumn();
    void AddRow();
    void RemoveRow();

    // Heard only so that the handler stands among the size listeners; it ignores every record.
    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdjustOffsets(bool immediate);
    void TweenColumns();
    void TweenRows();
    // The plane's fit for the manager's current size.
    [[nodiscard]] glm::vec3 TargetPosition(float y) const;
    [[nodiscard]] int Rows() const;
    [[nodiscard]] int Columns() const;
    void RaiseSizeChange(bool useTween) const;

    Engine::Tween _offsetTweener;
    Engine::Tween _rowTweener;
    Engine::Tween _columnTweener;
};
