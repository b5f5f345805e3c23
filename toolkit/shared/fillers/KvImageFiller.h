// KvImageFiller: a filler that shows its value as an image's fill amount (its own image unless one is
// set).
#pragma once

#include "toolkit/shared/fillers/KvFillerBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class KvImageFiller : public KvFillerBase {
public:
    // Editor-set.
    Engine::Ref<Engine::Image> img;

    void Init() override;

protected:
    void Update() override;
};
