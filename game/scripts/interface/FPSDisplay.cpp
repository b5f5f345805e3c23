// The frame-rate read-out.
#include "game/scripts/interface/FPSDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"

void FPSDisplay::Start() {
    Engine::DontDestroyOnLoad(&GetGameObject());
    if (!fpsText) {
        Engine::Log::Error("FPSDisplay needs a Text label (fpsText) on its object to show the frame rate; "
                           "the read-out is switched off",
                           this);
        SetEnabled(false);
    }
}

void FPSDisplay::Update() {
    deltaTime += (Engine::Time::UnscaledDeltaTime() - deltaTime) * Smoothing;
    Engine::Text* label = fpsText.Get();
    // The first frames may have no measured time yet; dividing by it would print infinity.
    if (!label || deltaTime <= 0.0f)
        return;
    label->SetText(Engine::Format("{0:0}", 1.0f / deltaTime));
}
