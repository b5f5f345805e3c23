// KvCanvasGroupFiller: a filler that shows its value as a canvas group's opacity (its own group unless
// one is set).
#pragma once

#include "toolkit/shared/fillers/KvFillerBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class KvCanvasGroupFiller : public KvFillerBase {
public:
    // Editor-set.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Init() override;

protected:
    void Update() override;
};
