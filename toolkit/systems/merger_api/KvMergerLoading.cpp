/*
 * Hooks the completion callback while the object is enabled and plays the closing effects in two
 * steps. An unset reference just skips its own effect.
 */
#include "toolkit/systems/merger_api/KvMergerLoading.h"

void KvMergerLoading::OnEnable() {
    // The fade names refer to the panel: FadeOut uncovers the screen and FadeIn covers it.
    if (KvFadePanel* fade = fadePanel.Get())
        fade->FadeOut(false);
    KvLoading::OnEnable();
    onProgressComplete.Add(this, &KvMergerLoading::OnLoadingComplete);
}

void KvMergerLoading::OnDisable() {
    KvLoading::OnDisable();
    onProgressComplete.Remove(this, &KvMergerLoading::OnLoadingComplete);
}

void KvMergerLoading::OnLoadingComplete() {
    if (Engine::Image* handle = sliderHandle.Get())
        handle->SetEnabled(false);
    if (Engine::Image* building = buildingImage.Get())
        building->SetSprite(bigBuilding);
    Invoke("InvokeOnCompletion", 0.5f, [this] { InvokeOnCompletion(); });
}

void KvMergerLoading::InvokeOnCompletion() {
    if (KvFadePanel* fade = fadePanel.Get())
        fade->FadeIn(false);
}
