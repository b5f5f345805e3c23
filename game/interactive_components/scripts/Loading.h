// Loading: the boot scene's component. It starts the background loads of the menu (replacing every
// loaded scene, this one included) and of the gameplay scene (added beside it), both held, fills its bar
// over loadingTime seconds of frame time, and then lets both activate in the same frame. The bar shows
// time, not load progress: the loads are ready long before it is full.
#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace InteractiveComponents {

class Loading : public Engine::Behaviour {
public:
    static constexpr std::string_view MenuSceneName = "MainMenu";
    static constexpr std::string_view GameSceneName = "GamePlay";

    // Editor-set.
    Engine::Ref<Engine::Image> loadingBar;
    int loadingTime = 0;

    float loadingTimer = 0.0f;
    bool startLoading = false;
    Engine::AsyncOperationPtr menuScene;
    Engine::AsyncOperationPtr gameScene;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine LoadMenuScene();
    Engine::Routine LoadGameScene();
    void Release();
};

} // namespace InteractiveComponents
