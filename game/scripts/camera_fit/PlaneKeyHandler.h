// PlaneKeyHandler: stretches the aeroplane body and its lid with the cabin through blend-shape weights,
// one shape for the columns and one for the rows on each mesh. The body eases to its new weights on a
// size step; the lid always jumps there. The indices and factors belong to the aeroplane meshes.
#pragma once

#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class PlaneKeyHandler : public Engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    // Editor-set.
    // The body's skinned mesh, and the lid's.
    Engine::Ref<Engine::SkinnedMeshRenderer> render;
    Engine::Ref<Engine::SkinnedMeshRenderer> lidRender;
    // Weight per column beyond three and per row beyond six.
    float multiplyColumnFactor = 12.7f;
    float multiplyRowFactor = 12.7f;
    float multiplyLidColumnFactor = 11.0f;
    int rowKeyIndex = 0;
    int columnKeyIndex = 2;
    int lidRowKeyIndex = 0;
    int lidColumnKeyIndex = 1;
    float duration = 0.1f;
    // The row weight at six rows.
    float defaultRowOffset = 1.6f;
    Engine::Ease ease = Engine::Ease::Linear;

    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;
    virtual void AdjustKeys(int rows, int columns, bool useTween);

    // The body weights of the last fit.
    [[nodiscard]] float ColumnKeyTargetValue() const { return _columnKeyTargetValue; }
    [[nodiscard]] float RowKeyTargetValue() const { return _rowKeyTargetValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetColumnKeyTargetValue(float value) { _columnKeyTargetValue = value; }
    void SetRowKeyTargetValue(float value) { _rowKeyTargetValue = value; }

private:
    // Sets the lid's weight at once and brings the body's there, easing when asked and needed.
    void AdjustKey(Engine::SkinnedMeshRenderer& body, int bodyIndex, Engine::SkinnedMeshRenderer* lid,
                   int lidIndex, float bodyTarget, float lidTarget, bool useTween, Engine::Tween& tween);

    float _columnKeyTargetValue = 0.0f;
    float _rowKeyTargetValue = 0.0f;
    Engine::Tween _columnKeyTween;
    Engine::Tween _rowKeyTween;
};
