// Floor tiling that follows the grid size.
#include "game/scripts/camera_fit/GridRenderer.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

void GridRenderer::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
}

void GridRenderer::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
}

void GridRenderer::Start() {
    Init();
}

// Called from Start and again from each size record, so the block is ready whichever comes first.
// With no renderer set the block stays empty, and a later call tries again.
void GridRenderer::Init() {
    if (_propertyBlock)
        return;
    const Engine::Renderer* floor = render.Get();
    if (!floor)
        return;
    _propertyBlock.emplace();
    if (const auto material = floor->SharedMaterial())
        _propertyBlock->SetVector(Tiling, material->GetVector(Tiling));
}

void GridRenderer::OnKvEvent(GridSizeHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSizeHandlerEvents::OnGridSizeChange:
        // Stops a blend still in progress before its values are replaced. Otherwise a record
        // without tween would apply its target and Update would then blend over it again from the
        // old tiling.
        _startLerping = false;
        Init();
        if (!_propertyBlock) {
            Engine::Log::Error("GridRenderer has no floor renderer to tile", this);
            return;
        }
        _initialTiling = _propertyBlock->GetVector(Tiling);
        // Columns drive x and rows drive y: at 0.5 per cell, 4 columns and 6 rows give (-2, 3),
        // with no texture offset.
        _targetTiling = {multiplyFactor * -static_cast<float>(kvEvent.Columns),
                         multiplyFactor * static_cast<float>(kvEvent.Rows), 0.0f, 0.0f};
        _time = 0.0f;
        if (kvEvent.UseTween)
            _startLerping = true;
        else
            Apply(_targetTiling);
        break;
    }
}

void GridRenderer::Update() {
    if (!_startLerping)
        return;
    // A zero duration lands on the target at the first frame rather than dividing by zero.
    _time = duration > 0.0f ? _time + Engine::Time::DeltaTime() / duration : 1.0f;
    // _time is progress from 0 to 1, not seconds: with a duration of 0.2, a 0.05 s frame adds
    // 0.25. The clamp makes an overshooting last frame land exactly on the target.
    Apply(_initialTiling + (_targetTiling - _initialTiling) * std::clamp(_time, 0.0f, 1.0f));
    if (_time >= 1.0f)
        _startLerping = false;
}

void GridRenderer::Apply(glm::vec4 value) {
    if (!_propertyBlock)
        return;
    _propertyBlock->SetVector(Tiling, value);
    if (Engine::Renderer* floor = render.Get())
        floor->SetPropertyBlock(*_propertyBlock);
}
