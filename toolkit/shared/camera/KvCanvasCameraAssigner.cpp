// Handing the camera to the canvas.
#include "toolkit/shared/camera/KvCanvasCameraAssigner.h"

#include "toolkit/shared/camera/KvCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void KvCanvasCameraAssigner::AssignCamera(KvCamera& cameraToAssign) {
    // The canvas found on the own object is not stored in the field, so it is looked up afresh for
    // each answer.
    Engine::Canvas* target = canvas ? canvas.Get() : GetGameObject().GetComponent<Engine::Canvas>();
    if (!target) {
        // Outside the editor, or with the option off, a missing canvas is skipped silently.
        if (Engine::Log::InsideEditor() && enableEditorLogs)
            Engine::Log::Info(NoCanvasLine, &GetGameObject());
        return;
    }
    target->SetWorldCamera(cameraToAssign.Camera());
}
