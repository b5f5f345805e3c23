// KvCanvasCameraAssigner: gives a canvas (its own unless one is set) the camera of its role.
#pragma once

#include "toolkit/shared/camera/KvCameraAssignerBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

#include <string_view>

class KvCanvasCameraAssigner : public KvCameraAssignerBase {
public:
    static constexpr std::string_view NoCanvasLine = "No Canvas Found On This Object";

    // Editor-set.
    Engine::Ref<Engine::Canvas> canvas;
    bool enableEditorLogs = false;

    void AssignCamera(KvCamera& cameraToAssign) override;
};
