// CameraZoomHandler: widens the main camera's orthographic view by a fixed step per column beyond three,
// so the whole cabin stays in frame as the expand booster adds columns. The size it settles on is passed
// on to the objects pinned to the view's edge.
#pragma once

#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/world/Camera.h"

class CameraZoomHandler : public Engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    // Editor-set. Size = zoomFactor * (columns - 3) + defaultValue; there is no floor at three columns.
    float zoomFactor = 2.6f;
    float defaultValue = 6.86f;
    Engine::Ref<Engine::Camera> mainCamera;
    float duration = 0.1f;
    Engine::Ease ease = Engine::Ease::Linear;

    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The orthographic size that fits a cabin of this many columns.
    [[nodiscard]] float SizeFor(int columns) const;
};
