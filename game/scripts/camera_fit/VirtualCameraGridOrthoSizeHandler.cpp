// Fitting the camera rig's lens to the cabin, and the pull-back at level complete.
#include "game/scripts/camera_fit/VirtualCameraGridOrthoSizeHandler.h"

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

namespace {
// How far along z the view pulls back once the level is won, and how it gets there.
constexpr float kPullBackDistance = 35.0f;
// Together with the delay, the pull-back ends 2.8 seconds after the level is won, moving at 35 /
// 2.5 = 14 units a second once it starts.
constexpr float kPullBackDuration = 2.5f;
constexpr float kPullBackDelay = 0.3f;
} // namespace

// Sizes the virtual camera's lens from the grid manager's column count and, once the level is won,
// slides this object's own transform back along z. Both jobs listen from enable to disable and
// share one tween handle. Each kills what the handle holds before going on, so a late lens tween
// cannot run beside the pull-back, and a grid size event that arrives after the win would cut the
// pull-back short.
void VirtualCameraGridOrthoSizeHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
    LevelHandler::OnLevelComplete.Add(this, &VirtualCameraGridOrthoSizeHandler::OnLevelComplete);
}

void VirtualCameraGridOrthoSizeHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
    LevelHandler::OnLevelComplete.Remove(this, &VirtualCameraGridOrthoSizeHandler::OnLevelComplete);
}

void VirtualCameraGridOrthoSizeHandler::OnKvEvent(GridSizeHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSizeHandlerEvents::OnGridSizeChange: {
        // Killed before the checks below, so a running tween stops even when this event ends in
        // the error or in a jump to the new size.
        _tweener.Kill();
        Engine::VirtualCamera* camera = virtualCamera.Get();
        const GridManager* manager = GridManager::Instance();
        if (!camera || !manager) {
            Engine::Log::Error(
                "VirtualCameraGridOrthoSizeHandler needs its virtual camera and the grid manager", this);
            return;
        }
        // Clamped at zero so a narrow cabin keeps the default size. With the header's defaults, 5
        // columns give 5.7 + 1.05 * 2 = 7.8, while 2 columns give 5.7.
        const int extraColumns = std::max(0, manager->Columns() - defaultColumns);
        const float end = defaultSize + multiplyFactor * static_cast<float>(extraColumns);
        if (!kvEvent.UseTween) {
            camera->SetOrthographicSize(end);
            return;
        }
        // The tween's callbacks run on later frames, so they hold a Ref and look the camera up on
        // each call instead of keeping the raw pointer.
        const Engine::Ref<Engine::VirtualCamera> target = camera;
        _tweener = Engine::Tweens::To(
                       [target] {
                           const Engine::VirtualCamera* c = target.Get();
                           return c ? c->OrthographicSize() : 0.0f;
                       },
                       [target](float size) {
                           if (Engine::VirtualCamera* c = target.Get())
                               c->SetOrthographicSize(size);
                       },
                       end, tweenDuration)
                       .SetEase(ease)
                       .SetTarget(camera);
        break;
    }
    }
}

void VirtualCameraGridOrthoSizeHandler::OnLevelComplete() {
    if (Engine::VirtualCamera* camera = virtualCamera.Get())
        camera->SetFollow(nullptr);
    // The follow target is released first, so that it no longer steers the camera while the
    // transform moves.
    _tweener.Kill();
    Engine::Transform& t = GetTransform();
    // The end point is worked out now, before the delay runs: a rig at z = -10 heads for z = -45.
    _tweener =
        Engine::Tweens::Move(t, t.Position() - glm::vec3(0.0f, 0.0f, kPullBackDistance), kPullBackDuration)
            .SetEase(Engine::Ease::Linear)
            .SetDelay(kPullBackDelay);
}
