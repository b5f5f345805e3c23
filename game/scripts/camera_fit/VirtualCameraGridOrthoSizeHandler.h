// VirtualCameraGridOrthoSizeHandler: widens the camera rig's lens with the cabin, a smaller step per
// column than the main camera's zoom and never below the three-column size. When the level is won it
// lets go of its follow target and pulls the view back along z, away from the cabin.
#pragma once

#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class VirtualCameraGridOrthoSizeHandler
    : public Engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    // Editor-set.
    // The rig's virtual camera.
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    float defaultSize = 5.7f;
    int defaultColumns = 3;
    float multiplyFactor = 1.05f;
    float tweenDuration = 0.2f;
    Engine::Ease ease = Engine::Ease::Linear;

    // Takes the column count from the scene's grid manager, not from the record.
    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelComplete();

    Engine::Tween _tweener;
};
