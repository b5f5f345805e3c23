/*
 * Forwards home-screen and fade requests to the panels set on it; when one is not set, the request
 * is logged and dropped, so callers need no check of their own. A tweened fade is still running
 * when FadeIn or FadeOut returns.
 */
#include "toolkit/shared/ui_managers/KvUIManager.h"

#include "engine/core/Log.h"

void KvUIManager::EnableMainMenu(bool state) {
    KvMainMenu* menu = mainMenu.Get();
    if (!menu) {
        Engine::Log::Error("KvUIManager has no mainMenu to show or hide", this);
        return;
    }
    if (state)
        menu->EnablePanel();
    else
        menu->DisablePanel();
}

void KvUIManager::EnableLeaderboard(bool) {}

KvFadePanel* KvUIManager::Fade() {
    KvFadePanel* panel = fadePanel.Get();
    if (!panel)
        Engine::Log::Error("KvUIManager has no fadePanel to fade", this);
    return panel;
}

void KvUIManager::FadeIn(bool fadeImmediately) {
    if (KvFadePanel* panel = Fade())
        panel->FadeIn(fadeImmediately);
}

void KvUIManager::FadeOut(bool fadeImmediately) {
    if (KvFadePanel* panel = Fade())
        panel->FadeOut(fadeImmediately);
}
