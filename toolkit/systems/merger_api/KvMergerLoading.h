// KvMergerLoading: the merge game's loading bar. It fades the screen in from black as it appears; when
// the load completes it hides the bar's handle, shows the finished building, and half a second later
// fades out to the coming scene.
#pragma once

#include "toolkit/shared/loading/KvLoading.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

class KvMergerLoading : public KvLoading {
public:
    // Editor-set.
    Engine::Ref<Engine::Image> buildingImage;
    Engine::Ref<Engine::Image> sliderHandle;
    // The sprite shown on completion.
    std::string bigBuilding;
    // Optional.
    Engine::Ref<KvFadePanel> fadePanel;

    void OnLoadingComplete();
    void InvokeOnCompletion();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
