// Hidden badges take no touch either, so a tap on a locked booster never reaches its price box.
#include "game/scenes/BoosterBadges.h"

namespace {

void Show(Engine::CanvasGroup* group, bool shown) {
    if (!group)
        return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

} // namespace

void BoosterBadges::Apply() {
    const Engine::GameObject* l = lock.Get();
    const Engine::GameObject* f = freeBox.Get();
    const bool locked = l && l->ActiveSelf();
    const bool free = f && f->ActiveSelf();
    Show(freeGroup.Get(), !locked);
    Show(offerGroup.Get(), !locked && !free);
}
