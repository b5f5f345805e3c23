// KvSplash: the splash scene's timer. After delayBeforeNextScene it starts the fade-in (when there is a
// fade panel), and delayBeforeSceneSwitch later it loads the current level through the "Loading" scene.
// Both waits are in scaled time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"

class KvSplash : public Engine::Behaviour {
public:
    float delayBeforeNextScene = 4.0f;
    float delayBeforeSceneSwitch = 0.2f;
    // May be left unset.
    Engine::Ref<KvFadePanel> fadePanel;

protected:
    void Start() override;

private:
    Engine::Routine SplashRoutine();
};
