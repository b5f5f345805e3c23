// The image side of the filler.
#include "toolkit/shared/fillers/KvImageFiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void KvImageFiller::Init() {
    KvFillerBase::Init();
    // An image set in the editor wins; the own object is searched only when there is none, and the
    // find is kept.
    if (!img)
        img = GetGameObject().GetComponent<Engine::Image>();
    if (!img) {
        Engine::Log::Error("KvImageFiller: " + ToString() + " has no image to fill", this);
        return;
    }
    if (setValueOnStart)
        img->SetFillAmount(valueOnStart);
}

void KvImageFiller::Update() {
    // Taken before the base step, which ends the run by clearing this flag; the final 1 or 0 must
    // still be drawn.
    const bool running = CanFill();
    KvFillerBase::Update();
    if (Engine::Image* image = img.Get(); running && image)
        image->SetFillAmount(CurrentValue());
}
