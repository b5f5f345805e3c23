/*
 * Drives the image's alpha between 0 and 1 and keeps the running tween in _fade. Both fades take
 * the same path: stop the old tween, show the panel, set the starting alpha, then jump or tween to
 * the end. Without an image an error is logged and no tween starts.
 */
#include "toolkit/shared/ui_managers/KvFadePanel.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

Engine::Image* KvFadePanel::FadeImage() {
    Engine::Image* target = image.Get();
    if (!target)
        Engine::Log::Error("KvFadePanel has no image to fade", this);
    return target;
}

void KvFadePanel::SetAlpha(Engine::Image& target, float alpha) {
    target.SetColor(target.Color().WithAlpha(alpha));
}

void KvFadePanel::FadeIn(bool fadeInImmediately) {
    _fade.Kill(false);
    EnablePanel();
    Engine::Image* target = FadeImage();
    if (!target)
        return;
    SetAlpha(*target, 0.0f);
    if (fadeInImmediately) {
        SetAlpha(*target, 1.0f);
        return;
    }
    _fade = Engine::Tweens::FadeTo([target] { return target->Color(); },
                                   [target](Engine::Color c) { target->SetColor(c); }, 1.0f, fadeInTime)
                .SetTarget(target);
}

void KvFadePanel::FadeOut(bool fadeOutImmediately) {
    _fade.Kill(false);
    EnablePanel();
    Engine::Image* target = FadeImage();
    if (!target) {
        // Nothing to fade: end where a finished fade-out ends.
        if (!fadeOutImmediately)
            DisablePanel();
        return;
    }
    SetAlpha(*target, 1.0f);
    if (fadeOutImmediately) {
        SetAlpha(*target, 0.0f);
        return;
    }
    // The completion runs later, so it asks the Ref for the panel again instead of holding a bare
    // pointer.
    Engine::Ref<KvFadePanel> self(this);
    _fade = Engine::Tweens::FadeTo([target] { return target->Color(); },
                                   [target](Engine::Color c) { target->SetColor(c); }, 0.0f, fadeOutTime)
                .SetTarget(target)
                .OnComplete([self] {
                    // Closing through DisablePanel also runs a pending ActionJustBeforeDisabling.
                    if (KvFadePanel* panel = self.Get())
                        panel->DisablePanel();
                });
}
