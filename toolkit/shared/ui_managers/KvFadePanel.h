// KvFadePanel: a full-screen image that fades in to cover a scene change and out to uncover it. Every
// fade restarts from the opposite end and replaces the fade before it, so a late completion of an
// earlier fade-out can never hide the panel in the middle of a fade-in.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "toolkit/shared/ui/KvUIPanel.h"

class KvFadePanel : public KvUIPanel {
public:
    Engine::Ref<Engine::Image> image;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;

    // Shows the panel and goes from transparent to opaque, at once or over fadeInTime.
    void FadeIn(bool fadeInImmediately);
    // Shows the panel and goes from opaque to transparent. At once, the panel stays shown; tweened, it
    // hides itself when the fade ends.
    void FadeOut(bool fadeOutImmediately);

private:
    [[nodiscard]] Engine::Image* FadeImage();
    static void SetAlpha(Engine::Image& target, float alpha);

    Engine::Tween _fade;
};
