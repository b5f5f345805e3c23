// KvUIManager: the per-scene holder of a toolkit game's home screen and its full-screen fade. The level
// manager drives it; a game may derive its own and override the four operations.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/tools/singleton/KvSingleton.h"

class KvUIManager : public KvSingleton<KvUIManager> {
public:
    Engine::Ref<KvMainMenu> mainMenu;
    Engine::Ref<KvFadePanel> fadePanel;

    virtual void EnableMainMenu(bool state);
    // A hook for games with a leaderboard; nothing here.
    virtual void EnableLeaderboard(bool state);
    virtual void FadeIn(bool fadeImmediately);
    virtual void FadeOut(bool fadeImmediately);

private:
    [[nodiscard]] KvFadePanel* Fade();
};
