// KvSelectionOutliner: shows the object's outline while it is selected.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/core/Ref.h"
#include "engine/render/Outline.h"

class KvSelectionOutliner : public KvSelectionBase {
public:
    // Editor-set.
    Engine::Ref<Engine::Outline> outlinable;

    void Select() override;
    void Deselect() override;

protected:
    // Outlines start hidden whatever the template left them as.
    void Start() override;
};
