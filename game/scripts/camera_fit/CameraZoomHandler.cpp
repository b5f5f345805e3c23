// Zooming the main camera to the cabin's width.
#include "game/scripts/camera_fit/CameraZoomHandler.h"

#include "game/scripts/camera_fit/OrthoCameraOffsetHandlerEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <cmath>

using Korvane::Tools::Events::RegisterEvent;

void CameraZoomHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
}

void CameraZoomHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
}

// With the default settings three columns give 6.86 and five give 2.6 * 2 + 6.86 = 12.06; two
// columns go below the default, to 4.26.
float CameraZoomHandler::SizeFor(int columns) const {
    return zoomFactor * static_cast<float>(columns - 3) + defaultValue;
}

void CameraZoomHandler::OnKvEvent(GridSizeHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSizeHandlerEvents::OnGridSizeChange: {
        Engine::Camera* camera = mainCamera.Get();
        if (!camera) {
            Engine::Log::Error("CameraZoomHandler has no camera to zoom", this);
            return;
        }
        const float start = camera->OrthographicSize();
        const float end = SizeFor(kvEvent.Columns);
        if (!kvEvent.UseTween) {
            camera->SetOrthographicSize(end);
        } else if (std::abs(start - end) > 0.001f) {
            // Not kept: a later step starts its own zoom from wherever this one has got to.
            const Engine::Ref<Engine::Camera> target = camera;
            // The callback outlives this call, so it holds a Ref and resolves it again on each
            // step; once the camera is gone the step does nothing.
            Engine::Tweens::FromTo(
                [target](float size) {
                    if (Engine::Camera* c = target.Get())
                        c->SetOrthographicSize(size);
                },
                start, end, duration)
                .SetEase(ease)
                .SetTarget(camera);
        }
        // Raised even when the size was already within 0.001 and no zoom began, so pinned objects
        // are fitted on each size record that finds a camera. It passes end because the camera may
        // still report the old size while the zoom runs.
        OrthoCameraOffsetHandlerEvent::CalculateOffsets(end, camera->Aspect(), kvEvent.UseTween);
        break;
    }
    }
}
