// The canvas-group side of the filler.
#include "toolkit/shared/fillers/KvCanvasGroupFiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void KvCanvasGroupFiller::Init() {
    // The base goes first and may already start a fill; that fill runs its course and its action
    // even if no group is found below.
    KvFillerBase::Init();
    if (!canvasGroup)
        canvasGroup = GetGameObject().GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) {
        Engine::Log::Error("KvCanvasGroupFiller: " + ToString() + " has no canvas group to fade", this);
        return;
    }
    if (setValueOnStart)
        canvasGroup->SetAlpha(valueOnStart);
}

void KvCanvasGroupFiller::Update() {
    // Read before the base step, because the last step clears the flag. Read afterwards, it would
    // keep the end value from reaching the group.
    const bool running = CanFill();
    KvFillerBase::Update();
    if (Engine::CanvasGroup* group = canvasGroup.Get(); running && group)
        group->SetAlpha(CurrentValue());
}
